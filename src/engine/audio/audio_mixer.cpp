/*
 * Works out how loud a mixer group is from a level set by code or, failing that, from a blend
 * between snapshot levels. The blend is computed from the clock when it is asked for, so nothing
 * here needs a call per frame. OnLoaded has to run before gains are read, because it links the
 * parents and gives each group its first level. After that SetParameter and TransitionTo only
 * store numbers in the groups, and Gain multiplies the results up the chain of parents.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/assets/problems.h"
#include "engine/core/time.h"

namespace {

constexpr float kLoudest = 20;  // decibels

}  // namespace

void AudioMixerGroup::Describe(Fields& fields) {
  fields("name", name).Required();
  fields("parent", parentName);
  fields("volume", volume).Between(kSilent, kLoudest);
}

float AudioMixerGroup::Decibels() const { return setByCode ? *setByCode : SnapshotDecibels(); }

float AudioMixerGroup::SnapshotDecibels() const {
  // Zero, negative and NaN durations all end here, which keeps them out of the division below. A
  // group that has made no transition has 0 seconds and so rests at blendTo.
  if (!(blendSeconds > 0)) return blendTo;
  return Math::Lerp(blendFrom, blendTo, static_cast<float>((Time::UnscaledNow() - blendStart) / blendSeconds));
}

float AudioMixerGroup::Gain() const {
  const float decibels = Decibels();
  // At -80 decibels the formula would still give 0.0001; this makes it true silence, and catches
  // NaN as well.
  if (!(decibels > kSilent)) return 0;
  // A level of 20 gives a factor of 10, and -20 gives 0.1. The cap holds for each group by itself,
  // so a group and its parent both at 20 give 100.
  return std::pow(10.0f, std::min(decibels, kLoudest) / 20) * (parent ? parent->Gain() : 1);
}

void AudioMixer::Describe(Fields& fields) {
  fields("groups", groups).Required();
  fields("snapshots", snapshots);
}

void AudioMixer::OnLoaded() {
  std::erase(groups, nullptr);
  // Only an earlier group can be a parent, so there is no cycle.
  std::map<std::string, Shared<AudioMixerGroup>> earlier;
  for (const Shared<AudioMixerGroup>& group : groups) {
    if (earlier.contains(group->parentName)) group->parent = earlier.at(group->parentName);
    group->blendTo = group->volume;
    // The group is added after its own lookup, so it cannot become its own parent. For a repeated
    // name emplace keeps the first group, the one that FindGroup returns too.
    earlier.emplace(group->name, group);
  }
}

void AudioMixer::Check(Problems& problems) const {
  for (const Shared<AudioMixerGroup>& group : groups) {
    problems.Require(FindGroup(group->name) == group, "two groups are named {}", group->name);
    problems.Require(group->parent || group->parentName.empty(), "the parent of {} is no earlier group", group->name);
  }
  for (const auto& [snapshot, levels] : snapshots) {
    for (const auto& [group, decibels] : levels) {
      problems.At("snapshots").At(snapshot).Require(FindGroup(group) != nullptr, "there is no group {}", group);
    }
  }
}

Shared<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
  for (const Shared<AudioMixerGroup>& group : groups) {
    if (group->name == name) return group;
  }
  return nullptr;
}

bool AudioMixer::SetParameter(std::string_view parameter, float decibels) {
  constexpr std::string_view kSuffix = "Volume";
  if (!parameter.ends_with(kSuffix)) return false;
  parameter.remove_suffix(kSuffix.size());
  const Shared<AudioMixerGroup> group = FindGroup(parameter);
  if (group) group->setByCode = decibels;
  return group != nullptr;
}

bool AudioMixer::TransitionTo(const std::string& snapshot, float seconds) {
  if (!snapshots.contains(snapshot)) return false;
  const std::map<std::string, float>& levels = snapshots.at(snapshot);
  for (const Shared<AudioMixerGroup>& group : groups) {
    // This has to come before the writes below, since it reads the blend that they replace. A
    // transition that interrupts another thus starts from the level reached so far. A level set by
    // code is not read here, so the blend runs on beneath it.
    group->blendFrom = group->SnapshotDecibels();
    group->blendTo = levels.contains(group->name) ? levels.at(group->name) : group->volume;
    group->blendStart = Time::UnscaledNow();
    group->blendSeconds = seconds;
  }
  return true;
}

/*
 * Starts clips on a clip player, either on request or in a fixed cycle. In SimpleAnimation both
 * PlayById and PlayRandom end in Play, which records the id, state and length; OnUpdate counts
 * that length down so that PlayRandom can tell whether the clip should still be running.
 * SequentialAnimation instead asks the player itself and moves on once it is idle.
 */
#include "game/ui/framework/animation/clip_animations.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"

namespace Quorvel::Widgets {

void SimpleAnimation::AnimationData::Describe(Fields& fields) {
  fields("title", title);
  fields("name", name);
  fields("id", id);
  fields("group", group);
  fields("chance", chance);
}

void SimpleAnimation::Describe(Fields& fields) {
  fields("target", target).Required();
  fields("animations", animations);
}

void SimpleAnimation::Check(Problems& problems) const {
  problems.At("animations").RequireDistinct(animations, &AnimationData::id, "the id {} is taken by a clip before");
}

void SimpleAnimation::Expose(Methods& methods) {
  methods("PlayById", [this](int id) { PlayById(id, false); });
  methods("PlayRandom", [this](int group) { PlayRandom(group, Mode::StopPrevious); });
  methods("Stop", [this] { Stop(); });
}

ClipState SimpleAnimation::StateOf(const std::string& clip) const { return {clip, target ? target->Length(clip) : 0}; }

ClipState SimpleAnimation::Play(const AnimationData& anim) {
  currentId = anim.id;
  if (target) target->Play(anim.name);
  currentState = StateOf(anim.name);
  animLength = currentState.length;
  return currentState;
}

std::optional<ClipState> SimpleAnimation::PlayById(int id, bool justOnce) {
  // The id outlives the clip, so with justOnce a clip that has run out is not played again until
  // another one plays or Stop clears the id.
  if (justOnce && id == currentId) return currentState;
  const auto found = std::ranges::find(animations, id, &AnimationData::id);
  if (found == animations.end()) return std::nullopt;
  // Forgetting the group makes the next PlayRandom rebuild its pool and start a clip at once, even
  // with DiscardNext.
  lastGroup = -1;
  return Play(*found);
}

ClipState SimpleAnimation::PlayRandom(int group, Mode mode) {
  if (group != lastGroup) {
    lastGroup = group;
    groups.clear();
    for (const AnimationData& anim : animations) {
      if (anim.group != group) continue;
      // Each clip enters the pool once per point of chance: chances 1 and 3 give four entries, so
      // the second clip is drawn three times in four. A chance of 0 or less keeps it out.
      for (int i = 0; i < anim.chance; ++i) groups.push_back(anim);
    }
  } else if (mode == Mode::DiscardNext && animLength > 0) {
    return currentState;
  }
  if (groups.empty()) return currentState;
  const AnimationData& drawn = groups[Random::Looks::Range(0, static_cast<int>(groups.size()))];
  if (drawn.id != currentId) return Play(drawn);
  // Drawing the current clip again only restarts the countdown; the player is not told to play.
  animLength = currentState.length;
  return currentState;
}

void SimpleAnimation::Stop() {
  // When nothing is playing this returns before the id is cleared.
  if (!target || !target->IsPlaying()) return;
  target->Rewind();
  target->Stop();
  currentId = -1;
}

void SimpleAnimation::OnUpdate() { animLength -= Time::Delta(); }

void SequentialAnimation::AnimationData::Describe(Fields& fields) { fields("name", name); }

void SequentialAnimation::Describe(Fields& fields) {
  fields("target", target).Required();
  fields("animations", animations);
}

ClipState SequentialAnimation::Play(const AnimationData& anim) {
  currState = {anim.name, target ? target->Length(anim.name) : 0};
  if (target) target->CrossFade(anim.name, 0.1f);
  return currState;
}

void SequentialAnimation::OnUpdate() {
  if (!target || target->IsPlaying() || animations.empty()) return;
  // The index moves before the clip starts, so three clips run as 1, 2, 0, 1. The check for an
  // empty list above also keeps this from dividing by zero.
  currIndex = (currIndex + 1) % static_cast<int>(animations.size());
  Play(animations[currIndex]);
}

}  // namespace Quorvel::Widgets

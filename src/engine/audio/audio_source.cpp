/*
 * Turns calls on a source into voices held by Voices, which does the playing. The source keeps no
 * record of what it plays, so stopping and asking go through Voices as well. The enabled listeners
 * are kept in the order they were enabled, and the last one gives the position that 3D sounds are
 * heard from.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/voices.h"
#include "engine/scene/scene.h"

namespace {

std::vector<Ref<AudioListener>>& EnabledListeners() {
  // The list is never destroyed, so a listener that is disabled while the program exits still
  // finds it.
  static auto& listeners = *new std::vector<Ref<AudioListener>>;
  return listeners;
}

}  // namespace

void AudioSource::Describe(Fields& fields) {
  fields("clip", clip);
  fields("volume", volume).Between(0, 1);
  fields("pitch", pitch).Positive();
  fields("loop", loop);
  fields("ignoreListenerVolume", ignoreListenerVolume);
  fields("is3D", is3D);
  fields("minDistance", minDistance).AtLeast(0);
  fields("maxDistance", maxDistance).Positive();
}

void AudioSource::Expose(Methods& methods) {
  methods("Play", [this] { Play(); });
  methods("Stop", [this] { Stop(); });
}

void AudioSource::Play() {
  Voices::All().Stop(*this, Voices::Kind::SourceClip);
  Voices::All().Start(*this, clip, Voices::Kind::SourceClip, 1);
}

void AudioSource::PlayOneShot(const Shared<AudioClip>& shot, float shotVolume) {
  Voices::All().Start(*this, shot, Voices::Kind::OneShot, shotVolume);
}

void AudioSource::Stop() {
  Voices::All().Stop(*this, Voices::Kind::SourceClip);
  Voices::All().Stop(*this, Voices::Kind::OneShot);
}

bool AudioSource::IsPlaying() const { return Voices::All().AnyOf(*this); }

Vec3 AudioListener::CurrentPosition() {
  return EnabledListeners().empty() ? Vec3(0) : EnabledListeners().back()->Position();
}

void AudioListener::OnEnable() { EnabledListeners().push_back(this); }
// Works from anywhere in the list, so when the latest listener goes, the one enabled before it
// takes over.
void AudioListener::OnDisable() { std::erase(EnabledListeners(), Ref(this)); }

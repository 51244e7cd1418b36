/*
 * Plays a profile on a source belonging to the component's own object. Play, whether called at the
 * start or through the exposed method, goes to the virtual PlayCustom, so PlayMusic swaps in its
 * cross-fade there. Both versions share Prepare for the output, pitch and loop.
 */
#include "game/framework/audio/play_sound.h"

#include "engine/scene/scene.h"
#include "game/framework/audio/audio_player.h"
#include "game/framework/audio/music_fades.h"

namespace Quorvel::Audio {

void PlaySound::Describe(Fields& fields) {
  fields("is3D", is3D);
  fields("playOnStart", playOnStart);
  fields("audioPlayerProfile", audioPlayerProfile);
  fields("audioSource", audioSource);
}

void PlaySound::Expose(Methods& methods) {
  methods("Play", [this] { Play(); });
  methods("Stop", [this] { Stop(); });
}

void PlaySound::OnStart() {
  // Tested here so that a component without a profile stays quiet at the start instead of logging
  // an error.
  if (playOnStart && audioPlayerProfile) Play();
}

Ref<AudioSource> PlaySound::Source() {
  if (!audioSource) audioSource = GetNode()->GetOrAdd<AudioSource>();
  return audioSource;
}

bool PlaySound::RequireProfile(const Shared<AudioPlayerProfile>& profile) const {
  if (!profile) Log::Error("{}: PlayMusic: Audio Player Profile is null!", GetNode()->Name());
  return profile != nullptr;
}

void PlaySound::Prepare(AudioSource& source, const AudioPlayerProfile& profile, AudioChannel channel) const {
  source.is3D = is3D;
  source.output = AudioPlayer::GetMixer(channel);
  source.pitch = AudioPlayer::CalculateMinMaxValue(profile.pitch);
  source.loop = profile.isLoop;
}

void PlaySound::PlayCustom(const Shared<AudioPlayerProfile>& profile) {
  if (!RequireProfile(profile)) return;
  AudioSource& source = *Source();
  Prepare(source, *profile, profile->channel);
  source.volume = AudioPlayer::CalculateMinMaxValue(profile->volume);
  // A busy source keeps its clip and the new one is laid over it, but the pitch, volume and loop
  // set above now apply to the source as a whole.
  if (source.IsPlaying()) {
    source.PlayOneShot(profile->clip);
  } else {
    source.clip = profile->clip;
    source.Play();
  }
}

void PlaySound::Stop() { Source()->Stop(); }

void PlayMusic::Describe(Fields& fields) {
  PlaySound::Describe(fields);
  fields("fadeInTime", fadeInTime).AtLeast(0);
  fields("fadeOutTime", fadeOutTime).AtLeast(0);
}

void PlayMusic::PlayCustom(const Shared<AudioPlayerProfile>& profile) {
  if (!RequireProfile(profile)) return;
  fadeIn.Stop();
  // Source() must be read before audioSource is replaced below. On the first call it may find or
  // add a source, which is then faded out and removed like an old track.
  Run(FadeOutAndRemove(Source(), fadeOutTime));

  audioSource = StartSilentMusic(*GetNode(), profile->clip);
  // The Music channel is passed whatever channel the profile names. Stop now acts on this source,
  // not on the one fading out.
  Prepare(*audioSource, *profile, AudioChannel::Music);
  fadeIn = Run(FadeIn(audioSource, AudioPlayer::CalculateMinMaxValue(profile->volume), fadeInTime));
}

}  // namespace Quorvel::Audio

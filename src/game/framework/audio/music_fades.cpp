/*
 * Moves a source's volume frame by frame towards a target, as routines that the music players run.
 */
#include "game/framework/audio/music_fades.h"

#include "engine/scene/scene.h"

namespace Quorvel::Audio {

namespace {

void StepVolume(AudioSource& source, float target, float seconds) {
  // The step is a share of the full 0 to 1 way: with 2 seconds, a fade from 0 to 0.5 takes 1. Zero
  // seconds jumps straight to the target and avoids the division.
  source.volume = seconds > 0 ? Math::MoveTowards(source.volume, target, Time::Delta() / seconds) : target;
}

}  // namespace

Routine FadeIn(Ref<AudioSource> source, float target, float seconds) {
  while (source && source->volume < target) {
    co_await EndOfFrame();
    // The source may have been removed during the wait, so it is tested again.
    if (source) StepVolume(*source, target, seconds);
  }
}

Routine FadeOut(Ref<AudioSource> source, float seconds) {
  while (source && source->volume > 0) {
    co_await EndOfFrame();
    if (source) StepVolume(*source, 0, seconds);
  }
}

Routine FadeOutAndRemove(Ref<AudioSource> source, float seconds) {
  co_await FadeOut(source, seconds);
  if (source) source->Remove();
}

Ref<AudioSource> StartSilentMusic(Node& node, const Shared<AudioClip>& clip) {
  const Ref<AudioSource> source = node.Add<AudioSource>();
  source->ignoreListenerVolume = true;
  source->clip = clip;
  source->volume = 0;
  source->Play();
  return source;
}

}  // namespace Quorvel::Audio

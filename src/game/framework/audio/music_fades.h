#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/routine.h"

// A fade's seconds are scaled, and are those of the whole way between 0 and 1. Each ends when its source is gone.
// Stop a source's fade-in before fading it out: the two would cancel, and the old music play on beneath the new.
namespace Quorvel::Audio {

Routine FadeIn(Ref<AudioSource> source, float target, float seconds);
Routine FadeOut(Ref<AudioSource> source, float seconds);
Routine FadeOutAndRemove(Ref<AudioSource> source, float seconds);

// A new source on the object, playing at volume 0 and deaf to the listener's volume.
Ref<AudioSource> StartSilentMusic(Node& node, const Shared<AudioClip>& clip);

}  // namespace Quorvel::Audio

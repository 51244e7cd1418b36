/*
 * Registers the audio profile asset and the audio components with the engine's type registry.
 */
#include "game/framework/audio/types.h"

#include "engine/assets/types.h"
#include "game/framework/audio/audio_transition.h"
#include "game/framework/audio/play_sound.h"

void RegisterAudioTypes() {
  using namespace Quorvel::Audio;
  Types::Register<AudioPlayerProfile, AudioTransition, PlayMusic, PlaySound>();
}

/*
 * Plays one sound through the audio player whenever the component is enabled.
 */
#include "game/enemies/bosses/sound_cue.h"

#include "engine/scene/scene.h"
#include "game/framework/audio/audio_player.h"

namespace Varrow {

void SoundCue::Describe(Fields& fields) { fields("sound", sound).Required(); }

void SoundCue::OnEnable() { Quorvel::Audio::AudioPlayer::Play(sound); }

}  // namespace Varrow

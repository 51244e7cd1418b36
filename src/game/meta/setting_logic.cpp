/*
 * Passes the settings switches straight to the audio player, the vibration service and the
 * joystick, and keeps no state here. The audio service thinks in mutes while the setters take
 * "active", hence the negation: SetActiveMusic(false) mutes the music channel.
 */
#include "game/meta/setting_logic.h"

#include "game/framework/audio/audio_player.h"
#include "game/framework/device/vibration.h"
#include "game/ui/framework/input/screen_joystick.h"

namespace Varrow::SettingLogic {

using Quorvel::Audio::AudioPlayer;
using Channel = AudioPlayer::Channel;

bool IsMasterMute() { return AudioPlayer::IsMute(Channel::Master); }
bool IsSoundMute() { return AudioPlayer::IsMute(Channel::Sound); }
bool IsMusicMute() { return AudioPlayer::IsMute(Channel::Music); }

void SetActiveMaster(bool active) { AudioPlayer::SetMute(Channel::Master, !active); }
void SetActiveSound(bool active) { AudioPlayer::SetMute(Channel::Sound, !active); }
void SetActiveMusic(bool active) { AudioPlayer::SetMute(Channel::Music, !active); }
void SetActiveVibration(bool active) { Quorvel::Vibration::SetEnabled(active); }
void SetActiveJoystick(bool active) { ScreenJoystick::SetShowEnable(active); }

}  // namespace Varrow::SettingLogic

#pragma once

// The switches of the settings. Each is stored by the service that it drives.
namespace Varrow::SettingLogic {

bool IsMasterMute();
bool IsSoundMute();
bool IsMusicMute();

void SetActiveMaster(bool active);
void SetActiveSound(bool active);
void SetActiveMusic(bool active);
void SetActiveVibration(bool active);
void SetActiveJoystick(bool active);

}  // namespace Varrow::SettingLogic

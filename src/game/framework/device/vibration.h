#pragma once

#include <cstdint>

// The device's vibrator, under the player's switch. Without one, or switched off, every call does nothing.
namespace Quorvel::Vibration {

bool Enabled();
void SetEnabled(bool enabled);

bool HasVibrator();
bool HasAmplfire();  // its strength can be set

// An amplitude runs from 1 to 255; 0 is the device's own strength. `cancel` first ends a running vibration.
void Vibrate(int64_t milliseconds, int amplitude = 0, bool cancel = false);
void Cancel();

}  // namespace Quorvel::Vibration

/*
 * Passes vibration calls to the device once the hardware and the stored switch both allow it.
 */
#include "game/framework/device/vibration.h"

#include <algorithm>

#include "engine/platform/settings.h"
#include "engine/platform/vibrator.h"

namespace Quorvel::Vibration {
namespace {

constexpr std::string_view kEnabledKey = "Vibration.Enabled";
constexpr int kStrongest = 255;

}  // namespace

// On until the player first switches it off.
bool Enabled() { return Settings::GetInt(kEnabledKey, 1) > 0; }
void SetEnabled(bool enabled) { Settings::SetInt(kEnabledKey, enabled ? 1 : 0); }

bool HasVibrator() { return Vibrator::Get().Present(); }
bool HasAmplfire() { return Vibrator::Get().HasAmplitudeControl(); }

void Vibrate(int64_t milliseconds, int amplitude, bool cancel) {
  if (!HasVibrator() || !Enabled()) return;
  if (cancel) Cancel();
  // An amplitude below 1, or a device without strength control, leaves the strength to the device;
  // 300 is lowered to 255.
  const bool ownStrength = amplitude >= 1 && HasAmplfire();
  Vibrator::Get().Vibrate(milliseconds, ownStrength ? std::optional(std::min(amplitude, kStrongest)) : std::nullopt);
}

void Cancel() {
  // After SetEnabled(false) this no longer stops a running vibration, so cancel before switching
  // off.
  if (HasVibrator() && Enabled()) Vibrator::Get().Cancel();
}

}  // namespace Quorvel::Vibration

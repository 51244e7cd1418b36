/*
 * Keeps the debug switch in the settings store and makes the console and the ad banner follow it,
 * both on a change and at start-up.
 */
#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "game/data/config/config.h"
#include "game/debug/console/console.h"
#include "game/services/bridge/ad.h"

namespace {

constexpr std::string_view kDebugModeKey = "FoundationConfigs.DebugMode";

}  // namespace

bool Config::DebugMode() { return Settings::GetInt(kDebugModeKey) > 0; }

void Config::SetDebugMode(bool value) {
  Settings::SetInt(kDebugModeKey, value ? 1 : 0);
  Quorvel::Console::SetEnabled(value);
  if (value) Nimbra::Ad::Banner::Hide();
}

void Config::OnInitialize() {
  Quorvel::Console::OnDisplayInfo = [](const std::string&) {
    return "Ver: " + AppInfo::Get().version + "\nId: " + Quorvel::Console::DisplayDeviceID();
  };
  // Passing a stored switch through the setter also brings up the console and hides the banner.
  if (DebugMode()) SetDebugMode(true);
}

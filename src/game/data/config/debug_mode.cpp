/*
 * Stores the debug switch as an integer setting and forwards it to whatever callbacks have been
 * installed.
 */
#include "engine/platform/settings.h"
#include "game/data/config/config.h"

namespace {

constexpr std::string_view kDebugModeKey = "FoundationConfigs.DebugMode";

Config::DebugSwitch& Installed() {
  static Config::DebugSwitch debugSwitch;
  return debugSwitch;
}

}  // namespace

bool Config::DebugMode() { return Settings::GetInt(kDebugModeKey) > 0; }

void Config::SetDebugMode(bool value) {
  Settings::SetInt(kDebugModeKey, value ? 1 : 0);
  if (Installed().switched) Installed().switched(value);
}

void Config::InstallDebugSwitch(const DebugSwitch& debugSwitch) { Installed() = debugSwitch; }

void Config::OnInitialize() {
  if (Installed().starting) Installed().starting();
  // A switch left on in an earlier run is replayed here, after `starting`, so that `switched`
  // hears of it.
  if (DebugMode()) SetDebugMode(true);
}

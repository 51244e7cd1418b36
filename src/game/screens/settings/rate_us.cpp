/*
 * Keeps the rating and the levels that go with it in Settings, so they outlast a run, and offers a
 * console command that opens the rating popup. Nothing is cached: each getter reads the stored
 * value.
 */
#include "game/screens/settings/rate_us.h"

#include "engine/platform/settings.h"
#include "game/framework/runtime/console_commands.h"
#include "game/framework/states/game_manager.h"
#include "game/screens/settings/popup_rate_us.h"

namespace Varrow::RateUs {
namespace {

// These keys name stored data, so changing their spelling, odd as it is, would lose the values
// players already have.
constexpr std::string_view kCurrentKey = "Rateing.Current";
constexpr std::string_view kMinLevelKey = "Rateing.MinLevel";
constexpr std::string_view kNextLevelKey = "Rateing.NextLevel";

}  // namespace

int CurrentRate() { return Settings::GetInt(kCurrentKey); }
void SetCurrentRate(int stars) { Settings::SetInt(kCurrentKey, stars); }
// Gives 2 until a level has been stored.
int MinLevel() { return Settings::GetInt(kMinLevelKey, 2); }
void SetMinLevel(int level) { Settings::SetInt(kMinLevelKey, level); }
// Falls back to MinLevel while nothing is stored: a minimum of 5 gives 5, and with neither stored
// the result is 2.
int NextLevel() { return Settings::GetInt(kNextLevelKey, MinLevel()); }
void SetNextLevel(int level) { Settings::SetInt(kNextLevelKey, level); }

void AddConsoleCommands() {
  Quorvel::ConsoleCommands::Add({"rateus", "show", ": Display RateUs window for test."}, &TestRateUs);
}

void TestRateUs() {
  // Overwrites the stored rating, so the test starts without stars.
  SetCurrentRate(0);
  Quorvel::GameManager::OpenPopup<Popup_RateUs>();
}

}  // namespace Varrow::RateUs

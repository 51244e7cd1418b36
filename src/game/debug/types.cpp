/*
 * Registers the debug components with the engine and hands Config the functions that switch and
 * label the console.
 */
#include "game/debug/types.h"

#include "engine/assets/types.h"
#include "engine/platform/device.h"
#include "game/data/config/config.h"
#include "game/debug/console/console.h"
#include "game/debug/sample/sample_test.h"
#include "game/debug/test/ui_test_collectable_panel.h"
#include "game/debug/test/ui_test_enemy_panel.h"
#include "game/debug/test/ui_test_game_dashboard.h"
#include "game/debug/test/ui_test_general_dashboard.h"
#include "game/debug/test/ui_test_player_stat.h"
#include "game/debug/test/ui_test_supply_panel.h"
#include "game/services/bridge/ad.h"

namespace {

// Debug mode shows the console, which says which build and device it runs on, and hides the banner.
void SwitchConsole(bool on) {
  Quorvel::Console::SetEnabled(on);
  // Only switching on touches the banner; switching off leaves it as it is.
  if (on) Nimbra::Ad::Banner::Hide();
}

void SetConsoleInfo() {
  // The argument is ignored, and the text is put together at each call, so the version and id are
  // read when they are asked for.
  Quorvel::Console::OnDisplayInfo = [](const std::string&) {
    return "Ver: " + AppInfo::Get().version + "\nId: " + Quorvel::Console::DisplayDeviceID();
  };
}

}  // namespace

void RegisterDebugTypes() {
  using namespace Varrow::Test;
  Types::Register<Quorvel::Console, Nimbra::SampleTest>();
  // The braces fill the switch by position: first the function that takes the flag, then the one
  // without arguments.
  Config::InstallDebugSwitch({SwitchConsole, SetConsoleInfo});
  Types::Register<UiTest_GeneralDashboard, UiTest_GameDashboard, UiTest_SupplyPanel, UiTest_SupplyItem,
                  UiTest_CollectablePanel, UiTest_EnemyPanel, UiTest_Enemy, UiTest_PlayerStat>();
}

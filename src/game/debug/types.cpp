#include "game/debug/types.h"

#include "engine/assets/types.h"
#include "game/debug/console/console.h"
#include "game/debug/sample/sample_test.h"
#include "game/debug/test/ui_test_collectable_panel.h"
#include "game/debug/test/ui_test_enemy_panel.h"
#include "game/debug/test/ui_test_game_dashboard.h"
#include "game/debug/test/ui_test_general_dashboard.h"
#include "game/debug/test/ui_test_player_stat.h"
#include "game/debug/test/ui_test_supply_panel.h"

void RegisterDebugTypes() {
  using namespace Varrow::Test;
  Types::Register<Quorvel::Console, Nimbra::SampleTest>();
  Types::Register<UiTest_GeneralDashboard, UiTest_GameDashboard, UiTest_SupplyPanel, UiTest_SupplyItem,
                  UiTest_CollectablePanel, UiTest_EnemyPanel, UiTest_Enemy, UiTest_PlayerStat>();
}

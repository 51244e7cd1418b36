/*
 * Registers the popup, its four panels and their rows, chests and day cells with the engine's type
 * registry.
 */
#include "game/screens/missions/types.h"

#include "engine/assets/types.h"
#include "game/screens/missions/popup_mission_center.h"
#include "game/screens/missions/ui_achievement_panel.h"
#include "game/screens/missions/ui_daily_reward_panel.h"
#include "game/screens/missions/ui_medal_mission_panel.h"
#include "game/screens/missions/ui_mission_rows.h"

void RegisterMissionScreenTypes() {
  using namespace Varrow;
  // Concrete classes only: UiMedalMissionPanel has pure virtual methods and cannot be created
  // itself.
  Types::Register<Popup_MissionCenter, UiDailiesPanel, UiWeekliesPanel, UiAchievementPanel, UiDailyRewardPanel,
                  UiMissionPresenter, UiAchievementPresenter, UiDailiesChest, UiWeekliesChest, UiDailyRewardItem,
                  UiDailyRewardChest>();
}

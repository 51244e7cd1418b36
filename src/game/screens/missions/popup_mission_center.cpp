/*
 * Shows the mission centre's tabs and keeps one of them in front. Setup stores the starting tab
 * and the close callback, hides panels whose feature is locked and hands each shown panel a
 * callback from SelectOnly. When a panel is selected, that callback deselects the other three, so
 * the panels need not know each other. OnStart makes the first selection through a routine, and
 * Back claims what is ready on the daily-reward tab before the popup leaves.
 */
#include "game/screens/missions/popup_mission_center.h"

#include "game/meta/feature_unlock_logic.h"
#include "game/screens/missions/ui_achievement_panel.h"
#include "game/screens/missions/ui_daily_reward_panel.h"
#include "game/screens/missions/ui_medal_mission_panel.h"

namespace Varrow {

using FeatureUnlockLogic::IsFeatureUnlocked;

void Popup_MissionCenter::Describe(Fields& fields) {
  fields("dailiesPanel", dailiesPanel).Required();
  fields("weekliesPanel", weekliesPanel).Required();
  fields("achievementPanel", achievementPanel).Required();
  fields("dailyRewardPanel", dailyRewardPanel).Required();
}

Ref<Popup_MissionCenter> Popup_MissionCenter::Setup(MissionCenterTab openOn, std::function<void()> closed) {
  onClose = std::move(closed);
  tab = openOn;
  const bool dailyReward = IsFeatureUnlocked(GameFeature::DailyReward);
  const bool missions = IsFeatureUnlocked(GameFeature::Missions);
  dailyRewardPanel->SetActive(dailyReward);
  dailiesPanel->SetActive(missions);
  weekliesPanel->SetActive(missions);
  achievementPanel->SetActive(missions);
  if (missions) {
    dailiesPanel->Setup(SelectOnly(dailiesPanel), nullptr);
    weekliesPanel->Setup(SelectOnly(weekliesPanel), nullptr);
    achievementPanel->Setup(SelectOnly(achievementPanel), nullptr);
  }
  if (dailyReward) dailyRewardPanel->Setup(SelectOnly(dailyRewardPanel), nullptr);
  return this;
}

// The result captures this, so it must not be called once the popup is gone.
std::function<void()> Popup_MissionCenter::SelectOnly(Ref<UiMissionPanel> panel) {
  return [this, panel] {
    for (const Ref<UiMissionPanel> other :
         std::initializer_list<Ref<UiMissionPanel>>{dailyRewardPanel, dailiesPanel, weekliesPanel, achievementPanel}) {
      // Deselect does not call onSelect, so one selection cannot set off another.
      if (other != panel) other->Deselect();
    }
    panel->GetNode()->SetAsLastSibling();  // drawn above the others
  };
}

void Popup_MissionCenter::OnStart() { Run(SelectFirstTab()); }

Routine Popup_MissionCenter::SelectFirstTab() {
  co_await NextFrame();
  // A locked panel had no Setup and so has no callback to deselect the rest; clearing all four
  // here gives every header a known look first.
  dailyRewardPanel->Deselect();
  dailiesPanel->Deselect();
  weekliesPanel->Deselect();
  achievementPanel->Deselect();
  switch (tab) {
    case MissionCenterTab::DailyReward:
      dailyRewardPanel->Select();
      break;
    case MissionCenterTab::Dailies:
      dailiesPanel->Select();
      break;
    case MissionCenterTab::Weeklies:
      weekliesPanel->Select();
      break;
    case MissionCenterTab::Achievement:
      achievementPanel->Select();
      break;
  }
}

void Popup_MissionCenter::Back() {
  // Claiming comes first, while the state and its panels are still in place.
  if (dailyRewardPanel->IsSelected()) dailyRewardPanel->ClaimAutoRewards();
  if (onClose) onClose();
  GameState::Back();
}

}  // namespace Varrow

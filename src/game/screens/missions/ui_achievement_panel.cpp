/*
 * Lists achievements as rows cloned from a template, one row for each kind that still has an
 * unclaimed tier. RefreshRows rebuilds the whole list from the tracker, both in Setup and after
 * each claim. OnePerType picks the entries, and the balance table supplies the goal and the gems
 * for each id.
 */
#include "game/screens/missions/ui_achievement_panel.h"

#include "game/data/balance/mission_lookups.h"
#include "game/framework/ext/scene_object_ex.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/missions/mission_center_logic.h"
#include "game/meta/missions/mission_trackers.h"
#include "game/screens/missions/ui_medal_mission_panel.h"
#include "game/screens/missions/ui_mission_rows.h"
#include "game/screens/rewards/popup_reward.h"

namespace Varrow {
namespace {

namespace Balance = BalanceKit::BalanceUtils::Acheivments;
using Quorvel::GameManager;

}  // namespace

void UiAchievementPanel::Describe(Fields& fields) {
  UiMissionPanel::Describe(fields);
  fields("itemPrefab", itemPrefab).Required();
}

Ref<UiAchievementPanel> UiAchievementPanel::Setup(std::function<void()> selected, std::function<void()> deselected) {
  RefreshRows();
  onSelect = std::move(selected);
  onDeselect = std::move(deselected);
  return this;
}

void UiAchievementPanel::RefreshRows() {
  // Old rows are destroyed before the list is cleared, since the list is how this panel finds
  // them.
  for (const Ref<UiAchievementPresenter>& row : achievementItems) {
    if (row) row->GetNode()->Destroy();
  }
  achievementItems.clear();
  AchievementLogic& tracker = *MissionCenterLogic::Achievements();
  const auto rowOf = [](int id) -> const BalanceKit::MissionModel& { return Balance::GetAchievementByIndex(id); };
  // With true, claimed entries are passed over: if ids 4, 5 and 6 are of one kind and 4 is
  // claimed, the row shows 5.
  for (const Shared<MissionProfileModel>& entry : OnePerType(*tracker.Missions(), rowOf, true)) {
    const Ref<UiAchievementPresenter> row =
        Quorvel::SceneObjectEx::Clone<UiAchievementPresenter>(itemPrefab, true, true);
    row->Setup(
        [this](Ref<UiMissionRow> claimed) {
          const BalanceKit::AchievementModel& model = *claimed.As<UiAchievementPresenter>()->model;
          GameManager::OpenPopup<Popup_Reward>()
              ->Setup(nullptr, {RewardInfo::CreateGemReward(model.rewardGem)})
              ->ClaimOnClose(Zyl::Analytics::Place::reward, "achievements");
          // The claim must be recorded before RefreshRows, or the same tier would be listed again.
          MissionCenterLogic::Achievements()->RewardClaimed(model, *claimed->profileModel);
          RefreshRows();
        },
        [](Ref<UiMissionRow>) { GameManager::ClosePopup(); });
    row->Refresh(entry, Balance::GetAchievementByIndex(entry->id));
    // The template is switched off below, so each clone is switched on by itself.
    row->SetActive(true);
    achievementItems.push_back(row);
  }
  itemPrefab->SetActive(false);
  notify->SetActive(tracker.CanClaimAnyReward());
}

}  // namespace Varrow

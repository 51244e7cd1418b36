/*
 * Runs the daily-reward tab: seven day cells that repeat weekly and chests that repeat every ten
 * active days. Both are worked out from the profile's active day count, and the refresh methods
 * write the result into the cells and chests. A claim opens a reward popup, records the claim with
 * the tracker and then refreshes its own half of the tab. ClaimAutoRewards takes the same path for
 * all that is ready, without a tap.
 */
#include "game/screens/missions/ui_daily_reward_panel.h"

#include "engine/canvas/button.h"
#include "game/data/balance/item_lookups.h"
#include "game/data/balance/reward_lookups.h"
#include "game/data/items/item_config.h"
#include "game/framework/localization/local_text.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/missions/daily_reward_logic.h"
#include "game/meta/missions/mission_center_logic.h"
#include "game/meta/rewards/ui_reward_panel.h"
#include "game/profile/profile.h"
#include "game/screens/missions/ui_mission_rows.h"
#include "game/screens/rewards/popup_reward.h"
#include "game/ui/framework/ui_progress_bar.h"

namespace Varrow {
namespace {

namespace Balance = BalanceKit::BalanceUtils::DailyReward;
using Quorvel::GameManager;

constexpr int kWeek = 7;
constexpr int kCycle = 10;

int Day() { return Profile::ActiveDayCount().value; }
// Days count from 1 and slots from 0: day 7 gives slot 6, and day 8 gives slot 0 again.
int CurrentSlot() { return (Day() - 1) % kWeek; }  // -1 before the first day, which matches no cell
// The last day before the current cycle. Integer division drops the rest: day 10 gives 9 / 10 * 10
// = 0, day 11 gives 10, day 23 gives 20.
int CycleBase() { return (Day() - 1) / kCycle * kCycle; }

void ShowAll(const std::vector<Ref<Node>>& nodes, bool shown) {
  for (const Ref<Node>& node : nodes) node->SetActive(shown);
}

}  // namespace

// A day.

void UiDailyRewardItem::Describe(Fields& fields) {
  fields("button", button).Required();
  fields("notReadyPanels", notReadyPanels);
  fields("claimedPanels", claimedPanels);
  fields("readyPanels", readyPanels);
  fields("rewardPanel", rewardPanel).Required();
}

Ref<UiDailyRewardItem> UiDailyRewardItem::Setup(int dayIndex, int dayProfileIndex, bool isClaimable, RewardList rewards,
                                                std::function<void(int)> onClaim) {
  // Cells are set up again on each refresh, so every look is cleared before one is chosen.
  ShowAll(notReadyPanels, false);
  ShowAll(claimedPanels, false);
  ShowAll(readyPanels, false);
  dayIndex %= kWeek;
  rewardPanel->Setup(std::move(rewards));
  const int profileIndex = dayProfileIndex % kWeek;
  // On day 9 the profile index is 8 % 7 = 1: cell 0 looks claimed, cell 1 is ready or, once taken,
  // claimed, and cells 2 to 6 are not ready.
  if (dayIndex < profileIndex || (dayIndex == profileIndex && !isClaimable)) {
    ShowAll(claimedPanels, true);
  } else if (isClaimable) {
    ShowAll(readyPanels, true);
  }
  if (profileIndex < dayIndex) ShowAll(notReadyPanels, true);
  // Without this, each refresh would add one more handler, and a cell that is no longer claimable
  // would keep its old one.
  button->onClick.Clear();
  if (isClaimable) button->onClick.Subscribe(this, [dayIndex, onClaim] { onClaim(dayIndex); });
  return this;
}

// A chest.

void UiDailyRewardChest::Refresh(int dayNumber, Shared<ChestRewardProfileModel> entry,
                                 BalanceKit::DailyRewardChestModel& row) {
  // Only the address is kept, so the row must outlive the view; RefreshChests passes rows of the
  // balance table, not copies.
  model = &row;
  UiChestView::Refresh(std::move(entry), dayNumber);
}

// The panel.

void UiDailyRewardPanel::Describe(Fields& fields) {
  UiMissionPanel::Describe(fields);
  fields("dayValueText", dayValueText).Required();
  fields("chestProgress", chestProgress).Required();
  fields("chestItems", chestItems).Required();
  fields("chestRewardPanel", chestRewardPanel).Required();
  fields("dayItems", dayItems).Required();
}

Ref<UiDailyRewardPanel> UiDailyRewardPanel::Setup(std::function<void()> selected, std::function<void()> deselected) {
  RefreshChests();
  RefreshDays();
  onSelect = std::move(selected);
  // The caller's callback may be null. The preview is hidden in either case, so it does not stay
  // open behind another tab.
  onDeselect = [this, deselected = std::move(deselected)] {
    if (deselected) deselected();
    HidePreview();
  };
  HidePreview();
  StartRemainTime([] { return MissionCenterLogic::DailyReward()->RemainTime(); });
  return this;
}

void UiDailyRewardPanel::RefreshChests() {
  dayValueText->SetFormatedText(Day());
  std::vector<BalanceKit::DailyRewardChestModel>& rows = Balance::GetChestRewardModels();
  // One item type for each cycle: days 1 to 10 ask for index 0, days 11 to 20 for index 1.
  const ItemTypeEnum excellentType = Balance::GetExcellentItemType((Day() - 1) / kCycle);
  ChestList& chests = Profile::DailyRewardChests();
  for (size_t i = 0; i < rows.size(); ++i) {
    // Written into the shared balance row, since ClaimChest and PreviewChest later read it through
    // the view's model.
    rows[i].excellentItemType = excellentType;
    const Ref<UiDailyRewardChest>& view = chestItems.at(i);
    view->Setup([this](Ref<UiChestView> chest) { PreviewChest(chest); },
                [this](Ref<UiChestView> chest) { ClaimChest(chest); });
    // The chest's number is an active day. With a day step of 2, say, day 13 would label the
    // chests 12, 14, 16 and so on.
    view->Refresh(CycleBase() + Balance::GetDayStep() * static_cast<int>(i + 1), chests.at(i), rows[i]);
  }
  // The share of the cycle that is done: day 13 gives (13 - 10) / 10 = 0.3, and day 20 fills the
  // bar.
  chestProgress->SetValue(Day() % kCycle == 0 ? 1.0f : static_cast<float>(Day() - CycleBase()) / kCycle);
  notify->SetActive(MissionCenterLogic::DailyReward()->CanClaimAnyReward());
}

void UiDailyRewardPanel::RefreshDays() {
  for (int i = 0; i < kWeek; ++i) {
    // At most one cell can be claimed, and after the claim none until the profile is ready again.
    const bool claimable = Profile::DailyRewardReady().value && i == CurrentSlot();
    dayItems.at(static_cast<size_t>(i))
        ->Setup(i, Day() - 1, claimable, RewardInfo::Parse(Balance::GetDayRewardModel(i)),
                [this](int slot) { ClaimDay(slot); });
  }
  notify->SetActive(MissionCenterLogic::DailyReward()->CanClaimAnyReward());
}

void UiDailyRewardPanel::ClaimDay(int slot) {
  GameManager::OpenPopup<Popup_Reward>()
      ->Setup(nullptr, RewardInfo::Parse(Balance::GetDayRewardModel(slot)))
      ->ClaimOnClose(Zyl::Analytics::Place::reward, "dailyReward");
  // Recorded before RefreshDays, which reads the ready flag to redraw the cell.
  MissionCenterLogic::DailyReward()->DayRewardClaimd();
  RefreshDays();
}

// One item, whatever count the preview shows.
void UiDailyRewardPanel::ClaimChest(Ref<UiChestView> chest) {
  const BalanceKit::DailyRewardChestModel& row = *chest.As<UiDailyRewardChest>()->model;
  RewardList rewards;
  // Amounts of zero are left out, so the popup lists only what the chest holds.
  if (row.rewardGem > 0) rewards.push_back(RewardInfo::CreateGemReward(row.rewardGem));
  if (row.rewardPatrolCoin > 0) rewards.push_back(RewardInfo::CreatePatrolCoin(row.rewardPatrolCoin));
  if (row.rewardReviveToken > 0) rewards.push_back(RewardInfo::CreateReviveToken(row.rewardReviveToken));
  if (row.rewardRandomExcellentItemCount > 0) {
    // The item is drawn here, at the claim, and the same list goes to the popup.
    const auto config =
        BalanceKit::BalanceUtils::Items::GetRandomItemConfig(ItemClassEnum::Excellent, row.excellentItemType);
    rewards.push_back(RewardInfo::CreateItem(config->Id()));
  }
  GameManager::OpenPopup<Popup_Reward>()
      ->Setup(nullptr, rewards)
      ->ClaimOnClose(Zyl::Analytics::Place::reward, "dailyReward_chest");
  MissionCenterLogic::DailyReward()->ChestRewardClaimed(*chest->profileModel);
  RefreshChests();
}

void UiDailyRewardPanel::PreviewChest(Ref<UiChestView> chest) {
  // The preview bubble is the parent node of the reward panel, so that parent is what gets placed,
  // shown and hidden.
  ShowChestPreview(*chestRewardPanel->GetNode()->Parent(), *chest);
  chestRewardPanel->Setup(RewardInfo::Parse(*chest.As<UiDailyRewardChest>()->model));
}

void UiDailyRewardPanel::HidePreview() { chestRewardPanel->GetNode()->Parent()->SetActive(false); }

void UiDailyRewardPanel::ClaimAutoRewards() {
  if (Profile::DailyRewardReady().value) ClaimDay(CurrentSlot());
  // A copy of the list, so that the loop does not depend on the profile's own list while
  // ClaimChest updates the tracker and refreshes the chests.
  const ChestList chests = Profile::DailyRewardChests();
  for (size_t i = 0; i < chests.size(); ++i) {
    // Chest i and view i belong together, as RefreshChests paired them. Each ready chest opens a
    // popup of its own.
    if (chests[i]->rewardState == RewardState::ReadyToClaim) ClaimChest(chestItems.at(i));
  }
}

}  // namespace Varrow

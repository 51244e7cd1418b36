/*
 * Runs the daily and the weekly mission tabs with one shared body. Claiming a mission earns
 * medals, medals move the chest bar, and chests open at their medal thresholds.
 * UiMedalMissionPanel does the drawing and claiming and asks its subclass for the tracker, the
 * balance rows and the kind of key. Chest views, chest profile entries and balance rows are
 * matched by index, so the three must keep the same order. The sorting and picking of missions is
 * also used by the achievements.
 */
#include "game/screens/missions/ui_medal_mission_panel.h"

#include <algorithm>

#include "engine/canvas/button.h"
#include "game/data/balance/item_lookups.h"
#include "game/data/balance/mission_lookups.h"
#include "game/data/balance/mission_models.h"
#include "game/data/helpers/sectioned_progress.h"
#include "game/framework/ext/scene_object_ex.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/missions/mission_center_logic.h"
#include "game/meta/missions/mission_trackers.h"
#include "game/meta/rewards/ui_reward_panel.h"
#include "game/screens/missions/ui_mission_rows.h"
#include "game/screens/rewards/popup_reward.h"
#include "game/ui/counters/resource_counters.h"
#include "game/ui/framework/ui_progress_bar.h"

namespace Varrow {
namespace {

namespace Dailies = BalanceKit::BalanceUtils::DailyMissions;
namespace Weeklies = BalanceKit::BalanceUtils::WeeklyMissions;
using Quorvel::GameManager;

// Patrol coins, revive tokens and the key before the cards, as the chest lists them; the cards are drawn now.
template <class Row>
RewardList ChestRewardsOf(const Row& row, Shared<RewardInfo> (*key)(int), int keys) {
  // The two chest tables name their key field differently, so the caller passes the amount and the
  // function that makes the reward.
  RewardList rewards;
  if (row.rewardGem > 0) rewards.push_back(RewardInfo::CreateGemReward(row.rewardGem));
  if (row.rewardPatrolCoin > 0) rewards.push_back(RewardInfo::CreatePatrolCoin(row.rewardPatrolCoin));
  if (row.rewardReviveToken > 0) rewards.push_back(RewardInfo::CreateReviveToken(row.rewardReviveToken));
  if (keys > 0) rewards.push_back(key(keys));
  // Each call draws again, so a claim must call this once and use that one list.
  for (const auto& cards : BalanceKit::BalanceUtils::Items::GetRandomDesignCards(row.rewardDesign)) {
    if (cards.count > 0) rewards.push_back(RewardInfo::CreateDesignCard(cards.count, cards.type));
  }
  return rewards;
}

}  // namespace

void SortMissions(MissionList& list) {
  std::ranges::stable_sort(list, [](const auto& a, const auto& b) {
    const int order = a->CompareTo(*b);
    // The id settles ties, so entries in the same state keep a fixed order from one refresh to the
    // next.
    return order != 0 ? order < 0 : a->id < b->id;
  });
}

std::vector<Shared<MissionProfileModel>> OnePerType(MissionList& list,
                                                    const std::function<const BalanceKit::MissionModel&(int)>& rowOf,
                                                    bool skipClaimed) {
  // This reorders the caller's own list; both panels pass the tracker's list, not a copy.
  SortMissions(list);
  std::vector<Shared<MissionProfileModel>> shown;
  std::vector<MissionType> types;
  for (const Shared<MissionProfileModel>& entry : list) {
    // Skipped before its kind is noted, so a claimed tier does not block the next one. Without
    // skipClaimed, a kind whose tiers are all claimed still gets a row, with the claimed look.
    if (skipClaimed && entry->rewardState == RewardState::Claimed) continue;
    const MissionType type = rowOf(entry->id).type;
    // The list is sorted, so the first entry met of a kind is the one to show, and later ones are
    // dropped.
    if (std::ranges::find(types, type) != types.end()) continue;
    types.push_back(type);
    shown.push_back(entry);
  }
  return shown;
}

void UiMedalMissionPanel::Describe(Fields& fields) {
  UiMissionPanel::Describe(fields);
  fields("button", button).Required();
  fields("chestProgress", chestProgress).Required();
  fields("chestItems", chestItems).Required();
  fields("chestRewardPanel", chestRewardPanel).Required();
  fields("itemPrefab", itemPrefab).Required();
}

Ref<UiMedalMissionPanel> UiMedalMissionPanel::Setup(std::function<void()> selected, std::function<void()> deselected) {
  button->onClick.Subscribe(this, [this] { HidePreview(); });
  RefreshChests();
  RefreshMissions();
  onSelect = std::move(selected);
  // Leaving the tab closes the preview too, whether or not the caller gave a callback.
  onDeselect = [this, deselected = std::move(deselected)] {
    if (deselected) deselected();
    HidePreview();
  };
  HidePreview();
  // The tracker is asked anew on each tick, so the text follows its current value.
  StartRemainTime([this] { return Tracker().RemainTime(); });
  return this;
}

void UiMedalMissionPanel::RefreshChests() {
  std::vector<int> sections;
  ChestList& chests = *Tracker().Chests();
  for (int i = 0; i < ChestCount(); ++i) {
    // The count comes from the balance table. With fewer views or profile entries than rows, at()
    // throws instead of reading past the end.
    const Ref<UiChestView>& view = chestItems.at(static_cast<size_t>(i));
    view->Setup([this](Ref<UiChestView> chest) { PreviewChest(chest); },
                [this](Ref<UiChestView> chest) { ClaimChest(chest); });
    view->Refresh(chests.at(static_cast<size_t>(i)), ChestThreshold(i));
    sections.push_back(ChestThreshold(i));
  }
  // The thresholds are gathered in row order, so the bar can be worked out per section between
  // chests and not as one plain ratio.
  chestProgress->SetValue(Utils::CalculateProgress(sections, Tracker().Medal()));
  notify->SetActive(Tracker().CanClaimAnyReward());
}

void UiMedalMissionPanel::RefreshMissions() {
  for (const Ref<UiMissionPresenter>& row : missionItems) {
    if (row) row->GetNode()->Destroy();
  }
  missionItems.clear();
  MedalMissionLogic& tracker = Tracker();
  // Holds a reference to the local tracker, so it serves only within this call; the claim callback
  // below asks Tracker() again.
  const auto rowOf = [&tracker](int id) -> const BalanceKit::MissionModel& {
    return *tracker.GetMissionModelByIndex(id);
  };
  // Claimed missions stay in the list here, unlike on the achievement tab.
  for (const Shared<MissionProfileModel>& entry : OnePerType(*tracker.Missions(), rowOf, false)) {
    const Ref<UiMissionPresenter> row = Quorvel::SceneObjectEx::Clone<UiMissionPresenter>(itemPrefab, true, true);
    row->Setup([](Ref<UiMissionRow>) { GameManager::ClosePopup(); },
               [this](Ref<UiMissionRow> claimed) {
                 // The model is read and the claim recorded before the refresh, which destroys
                 // this row and builds new ones.
                 const auto& model = *claimed.As<UiMissionPresenter>()->model;
                 MedalsFlyIn(model.medalReward);
                 Tracker().RewardClaimed(model, *claimed->profileModel);
                 // New medals can open a chest and the row itself has changed, so both halves are
                 // redrawn.
                 Run(RefreshSoon(true));
               });
    row->Refresh(entry, rowOf(entry->id));
    row->SetActive(true);
    missionItems.push_back(row);
  }
  itemPrefab->SetActive(false);
  notify->SetActive(Tracker().CanClaimAnyReward());
}

Routine UiMedalMissionPanel::RefreshSoon(bool missions) {
  // All the work comes before the wait; nothing is left to do in the next frame.
  RefreshChests();
  if (missions) RefreshMissions();
  co_await NextFrame();
}

// Turns a view into its row index, which the thresholds, previews and rewards are looked up by.
// The third view gives 2; a view from elsewhere throws.
int UiMedalMissionPanel::ChestRow(const Ref<UiChestView>& chest) const {
  const auto found = std::ranges::find(chestItems, chest);
  if (found == chestItems.end()) throw std::out_of_range("not a chest of this panel");
  return static_cast<int>(found - chestItems.begin());
}

void UiMedalMissionPanel::ClaimChest(Ref<UiChestView> chest) {
  const int row = ChestRow(chest);
  GameManager::OpenPopup<Popup_Reward>()
      ->Setup(nullptr, ChestRewards(row))
      ->ClaimOnClose(Zyl::Analytics::Place::reward, ChestItemText());
  Tracker().ChestRewardClaimed(*chest->profileModel);
  // A chest claim leaves the missions as they were, so their rows are kept.
  Run(RefreshSoon(false));
}

void UiMedalMissionPanel::PreviewChest(Ref<UiChestView> chest) {
  ShowChestPreview(*chestRewardPanel->GetNode()->Parent(), *chest);
  // ChestPreview and not ChestRewards, which would draw cards on every tap.
  chestRewardPanel->Setup(ChestPreview(ChestRow(chest)));
}

void UiMedalMissionPanel::HidePreview() { chestRewardPanel->GetNode()->Parent()->SetActive(false); }

// The two twins.

MedalMissionLogic& UiDailiesPanel::Tracker() const { return *MissionCenterLogic::Dailies(); }
int UiDailiesPanel::ChestCount() const { return static_cast<int>(Dailies::GetChestRewardModels().size()); }
int UiDailiesPanel::ChestThreshold(int row) const {
  // The row must lie in the range 0 to ChestCount() - 1; at() throws otherwise.
  return Dailies::GetChestRewardModels().at(static_cast<size_t>(row)).medalValueToOpen;
}
RewardList UiDailiesPanel::ChestPreview(int row) const {
  return RewardInfo::Parse(Dailies::GetChestRewardModels().at(static_cast<size_t>(row)));
}
RewardList UiDailiesPanel::ChestRewards(int row) const {
  const auto& chest = Dailies::GetChestRewardModels().at(static_cast<size_t>(row));
  // Daily chests give silver keys, the weekly ones gold; the rest of the list is built alike.
  return ChestRewardsOf(chest, RewardInfo::CreateSilverKeyReward, chest.rewardSilverKey);
}
void UiDailiesPanel::MedalsFlyIn(int medals) const { UiDailiesMedalPresenter::Add(medals); }

MedalMissionLogic& UiWeekliesPanel::Tracker() const { return *MissionCenterLogic::Weeklies(); }
int UiWeekliesPanel::ChestCount() const { return static_cast<int>(Weeklies::GetChestRewardModels().size()); }
int UiWeekliesPanel::ChestThreshold(int row) const {
  return Weeklies::GetChestRewardModels().at(static_cast<size_t>(row)).medalValueToOpen;
}
RewardList UiWeekliesPanel::ChestPreview(int row) const {
  return RewardInfo::Parse(Weeklies::GetChestRewardModels().at(static_cast<size_t>(row)));
}
RewardList UiWeekliesPanel::ChestRewards(int row) const {
  const auto& chest = Weeklies::GetChestRewardModels().at(static_cast<size_t>(row));
  // The gold key counterpart of the daily chest.
  return ChestRewardsOf(chest, RewardInfo::CreateGoldKeyReward, chest.rewardGoldKey);
}
void UiWeekliesPanel::MedalsFlyIn(int medals) const { UiWeekliesMedalPresenter::Add(medals); }

}  // namespace Varrow

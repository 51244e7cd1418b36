/*
 * Fills the launch week popup from the balance tables and the profile, and hands claims to the
 * event logic. Setup locks the days still to come and selects today's tab. Selecting a tab, by
 * code or by tap, ends in RefreshMissions, which rebuilds the mission rows of that day. A claim
 * goes to the logic before Refresh redraws, because the views are filled from the state that the
 * logic holds. Days count from 1 in the logic and the tables, but from 0 in the tabs.
 */
#include "game/screens/events/popup_server_launch.h"

#include <algorithm>

#include "engine/canvas/button.h"
#include "game/data/balance/item_lookups.h"
#include "game/data/balance/mission_lookups.h"
#include "game/data/balance/mission_models.h"
#include "game/data/helpers/countdown_text.h"
#include "game/data/helpers/sectioned_progress.h"
#include "game/framework/ext/scene_object_ex.h"
#include "game/framework/localization/local_text.h"
#include "game/framework/runtime/console_commands.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/events/event_center_logic.h"
#include "game/meta/events/server_launch_logic.h"
#include "game/meta/rewards/ui_reward_panel.h"
#include "game/profile/profile.h"
#include "game/screens/missions/ui_medal_mission_panel.h"
#include "game/screens/missions/ui_mission_rows.h"
#include "game/screens/rewards/popup_reward.h"
#include "game/ui/framework/ui_progress_bar.h"
#include "game/ui/rewards/ui_reward_presenter.h"

namespace Varrow {
namespace {

namespace Balance = BalanceKit::BalanceUtils::ServerLaunch;
using Quorvel::GameManager;

constexpr int kDays = 7;

ServerLaunchLogic& Logic() { return *EventCenterLogic::ServerLaunch(); }

}  // namespace

// Day tabs.

void UiSubPanelButton::Describe(Fields& fields) {
  fields("selectButton", selectButton).Required();
  fields("selectedPanel", selectedPanel).Required();
  fields("deselectedPanel", deselectedPanel).Required();
  fields("lockPanel", lockPanel);
  fields("notifies", notifies);
}

// Clearing first keeps a repeated Setup from leaving two handlers that would both report one tap.
// The closing Deselect skips a locked tab, so the lock must be settled before this call.
void UiSubPanelButton::Setup(int tabIndex, std::function<void(int)> selected) {
  index = tabIndex;
  onSelect = std::move(selected);
  selectButton->onClick.Clear();
  selectButton->onClick.Subscribe(this, [this] { Select(); });
  Deselect();
}

void UiSubPanelButton::Select() {
  ShowSelected(true);
  if (onSelect) onSelect(index);
}

void UiSubPanelButton::Deselect() {
  if (!lockState) ShowSelected(false);
}

void UiSubPanelButton::ShowSelected(bool selected) {
  selectedPanel->SetActive(selected);
  deselectedPanel->SetActive(!selected);
}

// Locking takes the markers down, but unlocking does not bring them back: that needs a later
// UpdateNotify.
void UiSubPanelButton::SetLock(bool locked) {
  lockState = locked;
  if (locked) UpdateNotify(false);
  if (lockPanel) lockPanel->SetActive(locked);
}

void UiSubPanelButton::UpdateNotify(bool active) {
  for (const Ref<Node>& mark : notifies) mark->SetActive(active);
}

// Missions.

void UiServerLaunchMissionItem::Describe(Fields& fields) {
  UiMissionRow::Describe(fields);
  fields("claimedPanel", claimedPanel).Required();
  fields("rewardValue", rewardValue).Required();
  fields("gemRewardPresenter", gemRewardPresenter).Required();
}

Ref<UiServerLaunchMissionItem> UiServerLaunchMissionItem::Setup(Action notReady, Action claim) {
  Bind(std::move(notReady), std::move(claim), false);
  return this;
}

// Keeps the address of the row, not a copy, so the row must outlive this item: a claim reads it
// later. The entry is moved into Show, which is why the state below is read through profileModel.
void UiServerLaunchMissionItem::Refresh(Shared<MissionProfileModel> entry, const BalanceKit::ServerLaunchModel& row) {
  model = &row;
  Show(std::move(entry), row);
  ShowGems(*gemRewardPresenter, row.rewardGem);
  rewardValue->SetText(std::to_string(row.medalReward));
  claimedPanel->SetActive(profileModel->rewardState == RewardState::Claimed);
}

Ref<Node> UiServerLaunchMissionItem::ClaimTransform() const { return claimButton->GetNode(); }

// Chests.

void UiServerLaunchChest::Refresh(Shared<ChestRewardProfileModel> entry,
                                  const BalanceKit::ServerLaunchMissionChestModel& row) {
  model = &row;
  UiChestView::Refresh(std::move(entry), row.medalValueToOpen);
}

void UiServerLaunchItemChest::Describe(Fields& fields) {
  UiServerLaunchChest::Describe(fields);
  fields("rewardItemPreseneter", rewardItemPreseneter).Required();
}

void UiServerLaunchItemChest::Refresh(Shared<ChestRewardProfileModel> entry,
                                      const BalanceKit::ServerLaunchMissionChestModel& row) {
  UiServerLaunchChest::Refresh(std::move(entry), row);
  // An id of 0 or less means no item, and the presenter is left as it was.
  if (row.rewardItemId <= 0) return;
  const Shared<RewardInfo> item = RewardInfo::CreateItem(row.rewardItemId);
  if (const Shared<ItemRewardModel> shown = item->rewardData.As<ItemRewardModel>()) rewardItemPreseneter->Setup(*shown);
}

// The popup.

void Popup_ServerLaunch::Open() { GameManager::OpenPopup<Popup_ServerLaunch>()->Setup(nullptr); }

// The value is added to the total: 50 on top of 120 gives 170, and a negative value takes medals
// away.
void Popup_ServerLaunch::SetMedal(int value) { Profile::ServerLaunch().medal += value; }

void Popup_ServerLaunch::AddConsoleCommands() {
  using Quorvel::ConsoleCommands::Add;
  Add({"serverl", "open"}, Open);
  Add({"serverl", "medal"}, SetMedal, {"value"});
}

void Popup_ServerLaunch::Describe(Fields& fields) {
  fields("button", button).Required();
  fields("dayButtons", dayButtons).Required();
  fields("chestProgress", chestProgress).Required();
  fields("chestItems", chestItems).Required();
  fields("chestRewardPanel", chestRewardPanel).Required();
  fields("remainTimeText", remainTimeText).Required();
  fields("itemPrefab", itemPrefab).Required();
}

Ref<Popup_ServerLaunch> Popup_ServerLaunch::Setup(std::function<void()> closed) {
  onClose = std::move(closed);
  button->onClick.Clear();
  button->onClick.Subscribe(this, [this] { HidePreview(); });
  HidePreview();
  const int today = Profile::TotalDay().value;
  for (int i = 0; i < static_cast<int>(dayButtons.size()); ++i) {
    const Ref<UiSubPanelButton>& tab = dayButtons[static_cast<size_t>(i)];
    // Unlock before Setup, whose Deselect would otherwise leave a tab locked by an earlier Setup
    // in its old look.
    tab->SetLock(false);
    tab->Setup(i, [this](int day) { RefreshMissions(day); });
    // On day 3 the tabs 0 to 2 stay open and those from 3 on are locked. A locked tab is drawn as
    // selected, and Deselect leaves it so.
    if (i + 1 > today) {
      tab->SetLock(true);
      tab->ShowSelected(true);
    }
  }
  // A clock set back before the first session makes the day 0 or less.
  currentDayIndex = std::clamp(today - 1, 0, kDays - 1);
  remainTimeText->SetFormatedText(
      Utils::GetFormattedTextTime(static_cast<float>(static_cast<int64_t>(Logic().RemainSeconds()))));
  // Selecting the tab also fills the missions, through the callback set above. Day 3 gives tab 2,
  // day 9 the last one, 6, and day 0 gives tab 0, although it is locked.
  dayButtons.at(static_cast<size_t>(currentDayIndex))->Select();
  RefreshChests();
  return this;
}

void Popup_ServerLaunch::RefreshMissions(int dayIndex) {
  currentDayIndex = dayIndex;
  Logic().SetDay(dayIndex + 1);
  for (int i = 0; i < static_cast<int>(dayButtons.size()); ++i) {
    const Ref<UiSubPanelButton>& tab = dayButtons[static_cast<size_t>(i)];
    // Worked out again for each tab, not just the chosen one, since a claim can change it. Locked
    // tabs stay unmarked even when their day has something to claim.
    tab->UpdateNotify(!tab->IsLocked() && Logic().CanCalimAnyRewardAtDay(i + 1));
    if (i != dayIndex) tab->Deselect();
  }
  for (const Ref<UiServerLaunchMissionItem>& item : missionItems) {
    if (item) item->GetNode()->Destroy();
  }
  missionItems.clear();
  MissionList& missions = *Logic().Missions();
  // Must come before the loop: of several missions of one type, only the first in this order gets
  // a row.
  SortMissions(missions);
  std::vector<MissionType> shownTypes;
  for (const Shared<MissionProfileModel>& entry : missions) {
    const BalanceKit::ServerLaunchModel& row = Balance::GetMissionByIndex(entry->id);
    if (row.day != dayIndex + 1 || std::ranges::find(shownTypes, row.type) != shownTypes.end()) continue;
    shownTypes.push_back(row.type);
    const Ref<UiServerLaunchMissionItem> item =
        Quorvel::SceneObjectEx::Clone<UiServerLaunchMissionItem>(itemPrefab, true, true);
    item->Setup([this](Ref<UiMissionRow>) { OnMissionNotReady(); },
                [this](Ref<UiMissionRow> m) { OnMissionRewardClaimed(m.As<UiServerLaunchMissionItem>()); });
    item->Refresh(entry, row);
    item->SetActive(true);
    missionItems.push_back(item);
  }
  // The template is there to be cloned, so it is hidden once the rows are built; each copy is
  // switched on by itself above.
  itemPrefab->SetActive(false);
}

void Popup_ServerLaunch::RefreshChests() {
  const auto& rows = Balance::GetChestRewardModels();
  const ChestList& chests = *Logic().Chests();
  std::vector<int> sections;
  for (size_t k = 0; k < rows.size(); ++k) {
    // Views, entries and balance rows are matched by position, and at() throws if there are fewer
    // views or entries than rows. Views beyond the rows are left untouched.
    const Ref<UiServerLaunchChest>& view = chestItems.at(k);
    view->Setup([this](Ref<UiChestView> chest) { OnNotReadyChest(chest.As<UiServerLaunchChest>()); },
                [this](Ref<UiChestView> chest) { OnChestRewardClaimed(chest.As<UiServerLaunchChest>()); });
    view->Refresh(chests.at(k), rows[k]);
    sections.push_back(rows[k].medalValueToOpen);
  }
  chestProgress->SetValue(Utils::CalculateProgress(sections, Profile::ServerLaunch().medal));
}

Routine Popup_ServerLaunch::Refresh(bool refreshMissions, bool refreshChests) {
  if (refreshChests) RefreshChests();
  if (refreshMissions) RefreshMissions(currentDayIndex);
  co_await NextFrame();
}

// An amount or id of 0 adds no reward: a row with 50 gems, 0 gold keys and item 12 gives two, plus
// the design cards. The cards are random, so they are drawn once and kept in the list that the
// reward popup gets.
void Popup_ServerLaunch::OnChestRewardClaimed(Ref<UiServerLaunchChest> chest) {
  const BalanceKit::ServerLaunchMissionChestModel& row = *chest->model;
  RewardList rewards;
  if (row.rewardGem > 0) rewards.push_back(RewardInfo::CreateGemReward(row.rewardGem));
  if (row.rewardGoldKey > 0) rewards.push_back(RewardInfo::CreateGoldKeyReward(row.rewardGoldKey));
  if (row.rewardItemId > 0) rewards.push_back(RewardInfo::CreateItem(row.rewardItemId));
  for (const auto& cards : BalanceKit::BalanceUtils::Items::GetRandomDesignCards(row.rewardDesign)) {
    if (cards.count > 0) rewards.push_back(RewardInfo::CreateDesignCard(cards.count, cards.type));
  }
  GameManager::OpenPopup<Popup_Reward>()
      ->Setup(nullptr, rewards)
      ->ClaimOnClose(Zyl::Analytics::Place::reward, "serverLaunch");
  Logic().ChestRewardClaimed(*chest->profileModel);
  Run(Refresh(false, true));
}

// An item chest already shows what it holds, so only the others open the preview. The node passed
// on is the panel's parent, the same one that HidePreview switches off.
void Popup_ServerLaunch::OnNotReadyChest(Ref<UiServerLaunchChest> chest) {
  if (chest->IsItemChest()) return;
  ShowChestPreview(*chestRewardPanel->GetNode()->Parent(), *chest);
  chestRewardPanel->Setup(RewardInfo::Parse(*chest->model));
  Run(Refresh(false, true));
}

// Refreshes both halves, as the chests depend on the medals. The mission refresh destroys all the
// rows, this one included, so nothing here may use the mission after it.
void Popup_ServerLaunch::OnMissionRewardClaimed(Ref<UiServerLaunchMissionItem> mission) {
  Logic().RewardClaimed(*mission->model, *mission->profileModel);
  Run(Refresh(true, true));
}

void Popup_ServerLaunch::OnMissionNotReady() { GameManager::ClosePopup(); }

void Popup_ServerLaunch::HidePreview() { chestRewardPanel->GetNode()->Parent()->SetActive(false); }

// The callback runs after the base class has handled the step back; Open passes none.
void Popup_ServerLaunch::Back() {
  GameState::Back();
  if (onClose) Guarded(onClose);
}

}  // namespace Varrow

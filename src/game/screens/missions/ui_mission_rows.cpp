/*
 * Draws the mission rows, achievement rows and chests that the panels fill in. Setup stores or
 * binds the tap callbacks, and Refresh binds a profile entry and its figures and picks the look by
 * reward state. The views do not change the profile; a tap passes the view to the panel's
 * callback, which reads its model and profile entry. Refresh must run before the first tap, since
 * the callbacks rely on those.
 */
#include "game/screens/missions/ui_mission_rows.h"

#include <algorithm>

#include "engine/canvas/button.h"
#include "engine/canvas/layout_rect.h"
#include "engine/core/format.h"
#include "game/data/balance/mission_models.h"
#include "game/data/helpers/numbers.h"
#include "game/framework/localization/local_kit.h"
#include "game/framework/localization/local_text.h"
#include "game/ui/framework/ui_progress_bar.h"
#include "game/ui/rewards/ui_reward_presenter.h"

namespace Varrow {

// Moves the preview sideways to the chest but keeps it inside its parent; height and depth stay as
// they are. If either node lacks a layout rect, the chest's x is used unchanged.
void ShowChestPreview(Node& preview, const Component& chest) {
  preview.SetActive(true);
  float x = chest.Position().x;
  const Ref<LayoutRect> own = preview.Get<LayoutRect>();
  const Ref<Node> parent = preview.Parent();
  const Ref<LayoutRect> room = parent ? parent->Get<LayoutRect>() : nullptr;
  if (own && room) {
    const auto bubble = own->WorldCorners();
    const auto area = room->WorldCorners();
    const float half = (bubble[2].x - bubble[0].x) / 2;
    // With a room from 0 to 1000 and a half width of 100, a chest at 950 puts the bubble at 900.
    // The min and max keep the bounds in order when the bubble is wider than the room, as
    // std::clamp is undefined if the lower bound exceeds the upper.
    x = std::clamp(x, std::min(area[0].x + half, area[2].x - half), std::max(area[0].x + half, area[2].x - half));
  }
  preview.SetPosition(Vec3(x, preview.Position().y, preview.Position().z));
}

void ShowGems(UiRewardPresenter& presenter, int count) {
  auto gems = MakeShared<RewardModel>();
  gems->type = RewardType::Gem;
  gems->count = count;
  presenter.Setup(gems);
}

// Any row.

void UiMissionRow::Describe(Fields& fields) {
  fields("claimButton", claimButton).Required();
  fields("notReadyButton", notReadyButton).Required();
  fields("description", description).Required();
  fields("progressBar", progressBar).Required();
  fields("progressBarText", progressBarText).Required();
}

void UiMissionRow::Bind(Action notReady, Action claim, bool holdClaim) {
  const Ref<UiMissionRow> self = this;
  // Old handlers go first, so binding a row twice does not run its callbacks twice.
  notReadyButton->onClick.Clear();
  notReadyButton->onClick.Subscribe(this, [self, notReady] { Guarded([&] { notReady(self); }); });
  claimButton->onClick.Clear();
  claimButton->onClick.Subscribe(this, [this, self, claim, holdClaim] {
    // Switched off before the claim runs, so a second tap cannot claim the same reward. Nothing
    // here switches it on again; the mission panel replaces the row instead.
    if (holdClaim) claimButton->SetInteractable(false);
    Guarded([&] { claim(self); });
  });
}

void UiMissionRow::Show(Shared<MissionProfileModel> entry, const BalanceKit::MissionModel& row) {
  profileModel = std::move(entry);
  description->SetText(Format(Quorvel::Localization::LocalKit::Get(row.description), row.TargetValueString()));
  progressBarText->SetFormatedText(ExtensionMethods::ToKMB(profileModel->value),
                                   ExtensionMethods::ToKMB(row.targetValue));
  // The casts avoid integer division: 30 of 40 gives 0.75, not 0. The target must not be zero.
  progressBar->SetValue(static_cast<float>(profileModel->value) / static_cast<float>(row.targetValue));
  // For a claimed entry both buttons are hidden.
  claimButton->SetActive(profileModel->rewardState == RewardState::ReadyToClaim);
  notReadyButton->SetActive(profileModel->rewardState == RewardState::NotReady);
}

// Missions.

void UiMissionPresenter::Describe(Fields& fields) {
  UiMissionRow::Describe(fields);
  fields("claimedPanel", claimedPanel).Required();
  fields("rewardValue", rewardValue).Required();
}

Ref<UiMissionPresenter> UiMissionPresenter::Setup(Action notReady, Action claim) {
  Bind(std::move(notReady), std::move(claim), true);
  return this;
}

void UiMissionPresenter::Refresh(Shared<MissionProfileModel> entry, const BalanceKit::MissionModel& row) {
  // Keeps the address only, so the balance row must outlive this view.
  model = &row;
  Show(std::move(entry), row);
  rewardValue->SetText(std::to_string(row.medalReward));
  claimedPanel->SetActive(profileModel->rewardState == RewardState::Claimed);
}

// Achievements.

void UiAchievementPresenter::Describe(Fields& fields) {
  UiMissionRow::Describe(fields);
  fields("gemRewardPresenter", gemRewardPresenter).Required();
}

// Takes the claim first, the reverse of UiMissionPresenter::Setup. Both arguments have the same
// type, so the compiler does not notice a swap.
Ref<UiAchievementPresenter> UiAchievementPresenter::Setup(Action claim, Action notReady) {
  Bind(std::move(notReady), std::move(claim), false);
  return this;
}

void UiAchievementPresenter::Refresh(Shared<MissionProfileModel> entry, const BalanceKit::AchievementModel& row) {
  model = &row;
  Show(std::move(entry), row);
  ShowGems(*gemRewardPresenter, row.rewardGem);
}

// Chests.

void UiChestView::Describe(Fields& fields) {
  fields("button", button).Required();
  fields("notReadyPanel", notReadyPanel).Required();
  fields("readyPanel", readyPanel).Required();
  fields("claimedPanel", claimedPanel).Required();
  fields("text", text).Required();
}

Ref<UiChestView> UiChestView::Setup(Action notReady, Action claim) {
  onNotReady = std::move(notReady);
  onClaim = std::move(claim);
  button->onClick.Clear();
  button->onClick.Subscribe(this, [this] { OnClick(); });
  return this;
}

// The number is only a label: the medals needed on the mission tabs, the active day on the
// daily-reward tab.
void UiChestView::Refresh(Shared<ChestRewardProfileModel> entry, int number) {
  profileModel = std::move(entry);
  text->SetText(std::to_string(number));
  claimedPanel->SetActive(profileModel->rewardState == RewardState::Claimed);
  readyPanel->SetActive(profileModel->rewardState == RewardState::ReadyToClaim);
  notReadyPanel->SetActive(profileModel->rewardState == RewardState::NotReady);
}

void UiChestView::OnClick() {
  const Ref<UiChestView> self = this;
  // The state is read at the tap, not at Setup, so one handler serves the chest through all its
  // states.
  if (profileModel->rewardState == RewardState::ReadyToClaim) {
    if (HoldsClaim()) button->SetInteractable(false);
    if (onClaim) onClaim(self);
  } else if (profileModel->rewardState == RewardState::NotReady) {
    if (onNotReady) onNotReady(self);
  } else if (HoldsClaim()) {
    button->SetInteractable(false);
  }
}

}  // namespace Varrow

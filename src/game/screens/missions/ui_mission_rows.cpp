#include "game/screens/missions/ui_mission_rows.h"

#include <algorithm>

#include "engine/canvas/button.h"
#include "engine/canvas/layout_rect.h"
#include "engine/core/format.h"
#include "game/data/balance/mission_models.h"
#include "game/data/helpers/extension_methods.h"
#include "game/framework/localization/local_kit.h"
#include "game/framework/localization/local_text.h"
#include "game/ui/framework/ui_progress_bar.h"
#include "game/ui/rewards/ui_reward_presenter.h"

namespace Varrow {

void ShowMissionProgress(const BalanceKit::MissionModel& model, const MissionProfileModel& entry,
                         Quorvel::Localization::LocalText& description, Quorvel::UIProgressBar& progressBar,
                         Quorvel::Localization::LocalText& progressBarText) {
  description.SetText(Format(Quorvel::Localization::LocalKit::Get(model.description), model.TargetValueString()));
  progressBarText.SetFormatedText(ExtensionMethods::ToKMB(entry.value), ExtensionMethods::ToKMB(model.targetValue));
  progressBar.SetValue(static_cast<float>(entry.value) / static_cast<float>(model.targetValue));
}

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
    x = std::clamp(x, std::min(area[0].x + half, area[2].x - half), std::max(area[0].x + half, area[2].x - half));
  }
  preview.SetPosition(Vec3(x, preview.Position().y, preview.Position().z));
}

// Missions.

void UiMissionPresenter::Describe(Fields& fields) {
  fields("claimButton", claimButton).Required();
  fields("notReadyButton", notReadyButton).Required();
  fields("claimedPanel", claimedPanel).Required();
  fields("description", description).Required();
  fields("progressBar", progressBar).Required();
  fields("progressBarText", progressBarText).Required();
  fields("rewardValue", rewardValue).Required();
}

Ref<UiMissionPresenter> UiMissionPresenter::Setup(Action notReady, Action claim) {
  const Ref<UiMissionPresenter> self = this;
  notReadyButton->onClick.Clear();
  notReadyButton->onClick.Subscribe(this, [self, notReady] { Guarded([&] { notReady(self); }); });
  claimButton->onClick.Clear();
  claimButton->onClick.Subscribe(this, [this, self, claim] {
    claimButton->SetInteractable(false);
    Guarded([&] { claim(self); });
  });
  return self;
}

void UiMissionPresenter::Refresh(Shared<MissionProfileModel> entry, const BalanceKit::MissionModel& row) {
  model = &row;
  profileModel = std::move(entry);
  ShowMissionProgress(row, *profileModel, *description, *progressBar, *progressBarText);
  rewardValue->SetText(std::to_string(row.medalReward));
  claimedPanel->SetActive(profileModel->rewardState == RewardState::Claimed);
  claimButton->SetActive(profileModel->rewardState == RewardState::ReadyToClaim);
  notReadyButton->SetActive(profileModel->rewardState == RewardState::NotReady);
}

// Achievements.

void UiAchievementPresenter::Describe(Fields& fields) {
  fields("claimButton", claimButton).Required();
  fields("notReadyButton", notReadyButton).Required();
  fields("description", description).Required();
  fields("progressBar", progressBar).Required();
  fields("progressBarText", progressBarText).Required();
  fields("gemRewardPresenter", gemRewardPresenter).Required();
}

Ref<UiAchievementPresenter> UiAchievementPresenter::Setup(Action claim, Action notReady) {
  const Ref<UiAchievementPresenter> self = this;
  notReadyButton->onClick.Subscribe(this, [self, notReady] { Guarded([&] { notReady(self); }); });
  claimButton->onClick.Subscribe(this, [self, claim] { Guarded([&] { claim(self); }); });
  return self;
}

void UiAchievementPresenter::Refresh(Shared<MissionProfileModel> entry, const BalanceKit::AchievementModel& row) {
  model = &row;
  profileModel = std::move(entry);
  ShowMissionProgress(row, *profileModel, *description, *progressBar, *progressBarText);
  auto gems = MakeShared<RewardModel>();
  gems->type = RewardType::Gem;
  gems->count = row.rewardGem;
  gemRewardPresenter->Setup(gems);
  claimButton->SetActive(profileModel->rewardState == RewardState::ReadyToClaim);
  notReadyButton->SetActive(profileModel->rewardState == RewardState::NotReady);
}

// Chests.

void UiMedalChest::Describe(Fields& fields) {
  fields("button", button).Required();
  fields("notReadyPanel", notReadyPanel).Required();
  fields("readyPanel", readyPanel).Required();
  fields("claimedPanel", claimedPanel).Required();
  fields("text", text).Required();
}

Ref<UiMedalChest> UiMedalChest::Setup(Action notReady, Action claim) {
  onNotReady = std::move(notReady);
  onClaim = std::move(claim);
  button->onClick.Clear();
  button->onClick.Subscribe(this, [this] { OnClick(); });
  return this;
}

void UiMedalChest::Refresh(Shared<ChestRewardProfileModel> entry, int threshold) {
  profileModel = std::move(entry);
  text->SetText(std::to_string(threshold));
  claimedPanel->SetActive(profileModel->rewardState == RewardState::Claimed);
  readyPanel->SetActive(profileModel->rewardState == RewardState::ReadyToClaim);
  notReadyPanel->SetActive(profileModel->rewardState == RewardState::NotReady);
}

void UiMedalChest::OnClick() {
  button->SetInteractable(false);
  const Ref<UiMedalChest> self = this;
  if (profileModel->rewardState == RewardState::ReadyToClaim) {
    if (onClaim) onClaim(self);
  } else if (profileModel->rewardState == RewardState::NotReady) {
    button->SetInteractable(true);
    if (onNotReady) onNotReady(self);
  }
}

}  // namespace Varrow

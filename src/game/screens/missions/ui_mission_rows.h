#pragma once

#include <functional>

#include "engine/core/shared.h"
#include "game/framework/states/base.h"
#include "game/profile/records/mission_profile_models.h"

class Button;
namespace Quorvel {
class UIProgressBar;
}

namespace BalanceKit {
struct AchievementModel;
struct MissionModel;
}  // namespace BalanceKit

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

class UiRewardPresenter;

// What a mission's row shows of its goal: the description, the progress and its bar.
void ShowMissionProgress(const BalanceKit::MissionModel& model, const MissionProfileModel& entry,
                         Quorvel::Localization::LocalText& description, Quorvel::UIProgressBar& progressBar,
                         Quorvel::Localization::LocalText& progressBarText);

// Shows a chest's preview bubble level with the chest, kept inside its parent.
void ShowChestPreview(Node& preview, const Component& chest);

// A daily or weekly mission: its goal and its medals.
class UiMissionPresenter final : public Quorvel::Base {
 public:
  using Action = std::function<void(Ref<UiMissionPresenter>)>;

  void Describe(Fields& fields) override;

  Ref<UiMissionPresenter> Setup(Action notReady, Action claim);
  void Refresh(Shared<MissionProfileModel> entry, const BalanceKit::MissionModel& row);

  const BalanceKit::MissionModel* model = nullptr;
  Shared<MissionProfileModel> profileModel;

 private:
  Ref<Button> claimButton;
  Ref<Button> notReadyButton;
  Ref<Node> claimedPanel;
  Ref<Quorvel::Localization::LocalText> description;
  Ref<Quorvel::UIProgressBar> progressBar;
  Ref<Quorvel::Localization::LocalText> progressBarText;
  Ref<Quorvel::Localization::LocalText> rewardValue;
};

// A lifetime goal, which pays gems.
class UiAchievementPresenter final : public Quorvel::Base {
 public:
  using Action = std::function<void(Ref<UiAchievementPresenter>)>;

  void Describe(Fields& fields) override;

  Ref<UiAchievementPresenter> Setup(Action claim, Action notReady);
  void Refresh(Shared<MissionProfileModel> entry, const BalanceKit::AchievementModel& row);

  const BalanceKit::AchievementModel* model = nullptr;
  Shared<MissionProfileModel> profileModel;

 private:
  Ref<Button> claimButton;
  Ref<Button> notReadyButton;
  Ref<Quorvel::Localization::LocalText> description;
  Ref<Quorvel::UIProgressBar> progressBar;
  Ref<Quorvel::Localization::LocalText> progressBarText;
  Ref<UiRewardPresenter> gemRewardPresenter;
};

// A chest on a medal bar: closed, ready or open, with its threshold. Code decides what a tap does in each state.
class UiMedalChest : public Quorvel::Base {
 public:
  using Action = std::function<void(Ref<UiMedalChest>)>;

  void Describe(Fields& fields) override;

  Ref<UiMedalChest> Setup(Action notReady, Action claim);
  void Refresh(Shared<ChestRewardProfileModel> entry, int threshold);

  Shared<ChestRewardProfileModel> profileModel;

 protected:
  void OnClick();

  Ref<Button> button;
  Ref<Node> notReadyPanel;
  Ref<Node> readyPanel;
  Ref<Node> claimedPanel;
  Ref<Quorvel::Localization::LocalText> text;
  Action onClaim;
  Action onNotReady;
};

class UiDailiesChest final : public UiMedalChest {};
class UiWeekliesChest final : public UiMedalChest {};

}  // namespace Varrow

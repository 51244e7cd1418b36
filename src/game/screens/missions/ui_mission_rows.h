#pragma once

#include <functional>

#include "engine/core/shared.h"
#include "game/framework/states/base.h"
#include "game/profile/records/mission_profile_models.h"

class Button;

namespace BalanceKit {
struct AchievementModel;
struct MissionModel;
}  // namespace BalanceKit

namespace Quorvel {
class UIProgressBar;
}
namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

class UiRewardPresenter;

// Shows a chest's preview bubble level with the chest, kept inside its parent.
void ShowChestPreview(Node& preview, const Component& chest);
// A tile of gems, as a row or a chest shows what it pays.
void ShowGems(UiRewardPresenter& presenter, int count);

// A goal of a list: what to do, how far it has come, and a button to claim it or to go and play.
class UiMissionRow : public Quorvel::Base {
 public:
  using Action = std::function<void(Ref<UiMissionRow>)>;

  void Describe(Fields& fields) override;

  // With `holdClaim` a claim button takes no second tap.
  void Bind(Action notReady, Action claim, bool holdClaim);

  Shared<MissionProfileModel> profileModel;

 protected:
  // The description, the progress and the button of the entry's state.
  void Show(Shared<MissionProfileModel> entry, const BalanceKit::MissionModel& row);

  Ref<Button> claimButton;
  Ref<Button> notReadyButton;

 private:
  Ref<Quorvel::Localization::LocalText> description;
  Ref<Quorvel::UIProgressBar> progressBar;
  Ref<Quorvel::Localization::LocalText> progressBarText;
};

// A daily or weekly mission: its goal and its medals.
class UiMissionPresenter final : public UiMissionRow {
 public:
  void Describe(Fields& fields) override;

  Ref<UiMissionPresenter> Setup(Action notReady, Action claim);
  void Refresh(Shared<MissionProfileModel> entry, const BalanceKit::MissionModel& row);

  const BalanceKit::MissionModel* model = nullptr;

 private:
  Ref<Node> claimedPanel;
  Ref<Quorvel::Localization::LocalText> rewardValue;
};

// A lifetime goal, which pays gems.
class UiAchievementPresenter final : public UiMissionRow {
 public:
  void Describe(Fields& fields) override;

  Ref<UiAchievementPresenter> Setup(Action claim, Action notReady);
  void Refresh(Shared<MissionProfileModel> entry, const BalanceKit::AchievementModel& row);

  const BalanceKit::AchievementModel* model = nullptr;

 private:
  Ref<UiRewardPresenter> gemRewardPresenter;
};

// A chest on a bar of medals or days: closed, ready or open, with its number. Code decides what a tap does.
class UiChestView : public Quorvel::Base {
 public:
  using Action = std::function<void(Ref<UiChestView>)>;

  void Describe(Fields& fields) override;

  Ref<UiChestView> Setup(Action notReady, Action claim);
  void Refresh(Shared<ChestRewardProfileModel> entry, int number);

  Shared<ChestRewardProfileModel> profileModel;

 protected:
  // While a claim is under way its button takes no tap, until the view is built again.
  virtual bool HoldsClaim() const { return true; }

 private:
  void OnClick();

  Ref<Button> button;
  Ref<Node> notReadyPanel;
  Ref<Node> readyPanel;
  Ref<Node> claimedPanel;
  Ref<Quorvel::Localization::LocalText> text;
  Action onClaim;
  Action onNotReady;
};

class UiDailiesChest final : public UiChestView {};
class UiWeekliesChest final : public UiChestView {};

}  // namespace Varrow

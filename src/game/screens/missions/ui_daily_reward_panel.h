#pragma once

#include <functional>
#include <vector>

#include "game/meta/rewards/reward_info.h"
#include "game/profile/records/mission_profile_models.h"
#include "game/screens/missions/ui_mission_panel.h"
#include "game/screens/missions/ui_mission_rows.h"

namespace Quorvel {
class UIProgressBar;
}
class UiRewardPanel;

namespace BalanceKit {
struct DailyRewardChestModel;
}

namespace Varrow {

// One day of the week's seven: missed and claimed days look alike, the day's own can be claimed once.
class UiDailyRewardItem final : public Quorvel::Base {
 public:
  void Describe(Fields& fields) override;

  Ref<UiDailyRewardItem> Setup(int dayIndex, int dayProfileIndex, bool isClaimable, RewardList rewards,
                               std::function<void(int)> onClaim);

 private:
  Ref<Button> button;
  std::vector<Ref<Node>> notReadyPanels;
  std::vector<Ref<Node>> claimedPanels;
  std::vector<Ref<Node>> readyPanels;
  Ref<UiRewardPanel> rewardPanel;
};

// A chest of the ten-day cycle, named by the active day on which it opens. A tap on it is never held.
class UiDailyRewardChest final : public UiChestView {
 public:
  void Refresh(int dayNumber, Shared<ChestRewardProfileModel> entry, BalanceKit::DailyRewardChestModel& row);

  BalanceKit::DailyRewardChestModel* model = nullptr;

 private:
  bool HoldsClaim() const override { return false; }
};

// The daily-reward tab. Closing the mission centre on it claims all that is ready.
class UiDailyRewardPanel final : public UiMissionPanel {
 public:
  void Describe(Fields& fields) override;

  Ref<UiDailyRewardPanel> Setup(std::function<void()> selected, std::function<void()> deselected);
  void ClaimAutoRewards();

 private:
  void RefreshChests();
  void RefreshDays();
  void ClaimDay(int slot);
  void ClaimChest(Ref<UiChestView> chest);
  void PreviewChest(Ref<UiChestView> chest);
  void HidePreview();

  Ref<Quorvel::Localization::LocalText> dayValueText;
  Ref<Quorvel::UIProgressBar> chestProgress;
  std::vector<Ref<UiDailyRewardChest>> chestItems;
  Ref<UiRewardPanel> chestRewardPanel;
  std::vector<Ref<UiDailyRewardItem>> dayItems;
};

}  // namespace Varrow

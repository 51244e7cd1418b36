#pragma once

#include <functional>
#include <vector>

#include "game/framework/states/game_state.h"
#include "game/meta/rewards/reward_info.h"

class Button;
class UiRewardPanel;

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

// One of the seven rookie days: what it gives, and whether it is claimed, ready, next (with its countdown) or later.
class UiRookieLogicItem final : public Quorvel::Base {
 public:
  void Describe(Fields& fields) override;

  Ref<UiRookieLogicItem> Setup(int day, RewardList rewards, std::function<void(int)> claimed);
  void RefreshItem();
  void OnClaim();

 private:
  Routine CountDown();

  Ref<UiRewardPanel> rewardPanel;
  Ref<Node> timerPanel;
  Ref<Node> notReadyPanel;
  Ref<Node> readyPanel;
  Ref<Node> claimedPanel;
  Ref<Button> claimButton;
  Ref<Quorvel::Localization::LocalText> unlockTimerText;

  int dayIndex = 0;
  std::function<void(int)> onClaim;
  RoutineHandle countDown;
};

// The rookie login: a gift for each of the first seven days, claimed one day at a time.
class Popup_RookieLogin final : public Quorvel::GameState {
 public:
  static void Open();
  static void AddConsoleCommands();

  void Describe(Fields& fields) override;

  Ref<Popup_RookieLogin> Setup(std::function<void()> closed);
  void RefreshDays();
  void OnDayRewardClaimed(int day);
  void Back() override;

 private:
  Routine CountDown();

  Ref<Quorvel::Localization::LocalText> remainTimeText;
  std::vector<Ref<UiRookieLogicItem>> dayItems;

  std::function<void()> onClose;
};

}  // namespace Varrow

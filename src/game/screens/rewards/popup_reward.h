#pragma once

#include <functional>
#include <string>

#include "game/framework/states/game_state.h"
#include "game/meta/rewards/pending_grant.h"
#include "game/meta/rewards/reward_info.h"

class Button;
class UiRewardPanel;

namespace Varrow {

// Shows what a grant of the menus gives.
class Popup_Reward final : public Quorvel::GameState {
 public:
  void Describe(Fields& fields) override;

  // `closed` may be empty. It runs before the grant, and only when the player closes the popup.
  Ref<Popup_Reward> Setup(std::function<void()> closed, RewardList rewards);
  // After Setup, when the popup is to grant the rewards: it does so once, however it closes, or when the game quits.
  Ref<Popup_Reward> ClaimOnClose(Zyl::Analytics::Place place, const std::string& item);

  void Back() override;
  float PreClose() override;

 private:
  Ref<Button> closeButton;
  Ref<UiRewardPanel> rewardPanel;

  std::function<void()> onClose;
  PendingGrant claimOnClose;
};

}  // namespace Varrow

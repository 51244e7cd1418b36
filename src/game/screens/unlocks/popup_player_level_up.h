#pragma once

#include <functional>
#include <string>

#include "game/framework/states/game_state.h"
#include "game/meta/rewards/pending_grant.h"
#include "game/meta/rewards/reward_info.h"

class Button;
class UiRewardPanel;

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

// Announces a player level, and grants its rewards when it closes or the game quits.
class Popup_PlayerLevelUp final : public Quorvel::GameState {
 public:
  void Describe(Fields& fields) override;

  // `closed` runs before the grant, and may open the next level's popup above this one.
  Ref<Popup_PlayerLevelUp> Setup(RewardList rewards, Zyl::Analytics::Place place, const std::string& item,
                                 std::function<void()> closed);

  void Back() override;
  float PreClose() override;

 private:
  Ref<Button> closeButton;
  Ref<UiRewardPanel> rewardPanel;
  Ref<Quorvel::Localization::LocalText> playerLevelText;

  std::function<void()> onClose;
  PendingGrant grant;
};

}  // namespace Varrow

#pragma once

#include <functional>
#include <string>

#include "game/framework/states/game_state.h"
#include "game/meta/rewards/reward_info.h"

namespace Varrow {

// Announces a player level, and grants its rewards when it closes.
class Popup_PlayerLevelUp final : public Quorvel::GameState {
 public:
  void Describe(Fields& fields) override;

  Ref<Popup_PlayerLevelUp> Setup(RewardList rewards, Zyl::Analytics::Place place, const std::string& item,
                                 std::function<void()> closed);
};

}  // namespace Varrow

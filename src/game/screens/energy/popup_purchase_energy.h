#pragma once

#include "game/framework/states/game_state.h"

namespace Varrow {

// Offers energy for an ad or for gems, a few times a day.
class Popup_PurchaseEnergy final : public Quorvel::GameState {
 public:
  void Describe(Fields& fields) override;

  void Setup();
};

}  // namespace Varrow

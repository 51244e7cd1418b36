#pragma once

#include <functional>

#include "game/framework/states/game_state.h"

namespace Varrow {

// A popup that hands the player something in mid-battle. The joystick is off while it is open, and only taking the
// offer closes it.
class OfferPopup : public Quorvel::GameState {
 public:
  float PreClose() override;
  void Back() override {}

 protected:
  void Begin(std::function<void()> closed);

 private:
  std::function<void()> onClose;
};

}  // namespace Varrow

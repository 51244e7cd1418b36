#pragma once

#include "game/framework/states/game_state.h"

namespace Varrow {

// The switches for sound, music, vibration and the joystick.
class Popup_Setting final : public Quorvel::GameState {
 public:
  void Describe(Fields& fields) override;
};

}  // namespace Varrow

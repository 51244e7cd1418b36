#pragma once

#include <functional>

#include "game/framework/states/game_state.h"

namespace Varrow {

// Lets the player choose among the chapters reached.
class Popup_ChapterSelection final : public Quorvel::GameState {
 public:
  void Describe(Fields& fields) override;

  Ref<Popup_ChapterSelection> Setup(std::function<void()> wentBack);
};

}  // namespace Varrow

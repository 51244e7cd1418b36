#pragma once

#include <functional>

#include "game/framework/states/game_state.h"

namespace Varrow {

// Announces a chapter, and closes itself.
class Popup_UnlockChapter final : public Quorvel::GameState {
 public:
  void Describe(Fields& fields) override;

  void Setup(int chapterIndex, std::function<void()> closed);  // `closed` may be empty
};

}  // namespace Varrow

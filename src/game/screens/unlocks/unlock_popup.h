#pragma once

#include <functional>

#include "game/framework/states/game_state.h"

namespace Varrow {

// An announcement that closes itself, unless the back key does so first.
class UnlockPopup : public Quorvel::GameState {
 public:
  void Describe(Fields& fields) override;

  void Back() override;

 protected:
  void StartAutoClose();

  std::function<void()> onClose;  // runs once, just before it closes

 private:
  Routine AutoClose();

  float hideAfter = 1;  // seconds
  RoutineHandle hideCoroutine;
};

}  // namespace Varrow

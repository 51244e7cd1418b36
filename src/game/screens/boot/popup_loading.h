#pragma once

#include "game/framework/states/game_state.h"

class Button;

namespace Varrow {

class UiTextNumberCounter;

// The loading cover, which turns into a notice when an update is forced. `Loading` opens and closes it.
class Popup_Loading final : public Quorvel::GameState {
 public:
  void Describe(Fields& fields) override;
  void Back() override {}

 private:
  void OnStart() override;
  void OnUpdate() override;
  Routine CountUp();

  Ref<UiTextNumberCounter> progressTest;
  Ref<Node> defaultObject;
  Ref<Node> updateObject;
  Ref<Button> updateButton;
};

}  // namespace Varrow

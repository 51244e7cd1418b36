#pragma once

#include <vector>

#include "game/framework/states/game_state.h"

class Button;

namespace Varrow {

// Asks for one to five stars, and leads a pleased player on to the store's review dialog.
class Popup_RateUs final : public Quorvel::GameState {
 public:
  void Describe(Fields& fields) override;
  void Expose(Methods& methods) override;

  void SetRate(int value);
  void Back() override;

 private:
  void OnStart() override;
  void UpdateStars();
  void Send();

  std::vector<Ref<Node>> stars;  // the lit ones
  Ref<Button> closeButton;
  Ref<Button> sendButton;
};

}  // namespace Varrow

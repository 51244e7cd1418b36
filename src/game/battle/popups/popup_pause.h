/*
 * A pause menu that remembers the player's choice in `result` and passes it to the callback given
 * to Setup as it closes.
 */
#pragma once

#include <functional>

#include "engine/canvas/shows_ahead.h"
#include "game/battle/popups/ui_supply_stat_item.h"
#include "game/framework/states/game_state.h"

class Button;

namespace Varrow {

class UiToggleButton;

class Popup_Pause final : public Quorvel::GameState, public IShowsAhead {
 public:
  void Describe(Fields& fields) override;

  // `closed` learns whether the player chose to leave the battle.
  Ref<Popup_Pause> Setup(std::function<void(bool exit)> closed);
  float PreClose() override;
  void TellShows(ShowsAhead& shows) const override;

 private:
  void OnHomeClick();

  Ref<Button> homeButton;
  Ref<Button> resumeButton;
  Ref<Button> statsButton;
  Ref<UiToggleButton> soundToggle;
  SupplySlots activeSupplies;
  SupplySlots passiveSupplies;

  // Emptied by PreClose, which calls it at most once.
  std::function<void(bool)> onClose;
  // Turns true only after a confirmed Home, so Resume reports false.
  bool result = false;
};

}  // namespace Varrow

/*
 * Passes a bound "Back" to the virtual method only while the screen is open, and closes by hiding
 * its show/hide parts.
 */
#include "game/framework/states/game_state.h"

#include "game/framework/states/game_manager.h"
#include "game/framework/states/ui_show_hide.h"

namespace Quorvel {

void GameState::Expose(Methods& methods) {
  methods("Back", [this] {
    if (GameManager::IsOpen(this)) Back();
  });
}

float GameState::PreClose() { return UiShowHide::HideAll(GetNode()); }

void GameState::Back() { GameManager::Back(this); }

}  // namespace Quorvel

/*
 * Makes the screen, popup and show/hide components known to the type registry.
 */
#include "game/framework/states/types.h"

#include "engine/assets/types.h"
#include "game/framework/states/game_manager.h"
#include "game/framework/states/popup_confirm.h"
#include "game/framework/states/popup_cover.h"
#include "game/framework/states/ui_show_hide_config.h"

void RegisterStatesTypes() {
  using namespace Quorvel;
  Types::Register<GameManager, GameCanvas, Popup_Confirm, PopupCover, UiShowHide, UiShowHideConfig>();
  // A show/hide part gets or adds its canvas group at creation.
  Types::AddImplied({&ComponentClass::Of<CanvasGroup>(), [](const Node& node) { return !!node.Get<UiShowHide>(); }});
}

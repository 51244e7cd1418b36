/*
 * Registers the navigator's component types and hands MenuCalls three static functions of
 * Navigator, through which the main screen and the trials can be opened and the bar refreshed.
 */
#include "game/screens/navigator/types.h"

#include "engine/assets/types.h"
#include "game/battle/modes/menu_calls.h"
#include "game/screens/navigator/navigate_button.h"
#include "game/screens/navigator/navigator.h"
#include "game/screens/navigator/status_bar.h"
#include "game/screens/navigator/ui_button_open_panel.h"

void RegisterNavigatorTypes() {
  Varrow::MenuCalls::Install({Varrow::Navigator::OpenMain, Varrow::Navigator::OpenTrial, Varrow::Navigator::Refresh});
  Types::Register<Varrow::NavigateButton>();
  Types::Register<Varrow::Navigator>();
  Types::Register<Varrow::StatusBar>();
  Types::Register<Varrow::UiOpenEnergyPurchase, Varrow::UiOpenShopCoinPacks, Varrow::UiOpenShopGemPacks>();
}

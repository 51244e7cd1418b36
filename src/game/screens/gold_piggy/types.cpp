/*
 * Registers the gold piggy popup and its view with the engine's type registry in one call.
 */
#include "game/screens/gold_piggy/types.h"

#include "engine/assets/types.h"
#include "game/screens/gold_piggy/popup_gold_piggy_presenter.h"
#include "game/screens/gold_piggy/popup_gold_piggy_view.h"

void RegisterGoldPiggyScreenTypes() {
  using namespace Varrow;
  Types::Register<Popup_GoldPiggyPresenter, PopupGoldPiggyView>();
}

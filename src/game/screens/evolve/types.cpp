/*
 * Registers the evolve screen's state, cards, buttons and info panel with the engine's type
 * registry in one call.
 */
#include "game/screens/evolve/types.h"

#include "engine/assets/types.h"
#include "game/screens/evolve/evolve_cards.h"
#include "game/screens/evolve/state_evolve.h"
#include "game/screens/evolve/ui_evolve_upgrade_info.h"

void RegisterEvolveScreenTypes() {
  using namespace Varrow;
  Types::Register<State_Evolve, UiUpgradeCard, UiUpgradeButton, UiEvolveButton, UiEvolveUpgradeInfo>();
}

/*
 * Registers the energy popup and the energy countdown with Types, in a single call.
 */
#include "game/screens/energy/types.h"

#include "engine/assets/types.h"
#include "game/screens/energy/popup_purchase_energy.h"
#include "game/screens/energy/ui_energy_timer.h"

void RegisterEnergyScreenTypes() {
  using namespace Varrow;
  Types::Register<Popup_PurchaseEnergy, UiEnergyTimer>();
}

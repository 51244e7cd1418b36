/*
 * Registers the purchase popup with the engine's type registry.
 */
#include "game/screens/purchase/types.h"

#include "engine/assets/types.h"
#include "game/screens/purchase/popup_purchase.h"

void RegisterPurchaseTypes() { Types::Register<Varrow::Popup_Purchase>(); }

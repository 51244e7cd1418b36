/*
 * Makes the purchase popup known to the engine's type registry.
 */
#include "game/ui/purchase/types.h"

#include "engine/assets/types.h"
#include "game/ui/purchase/popup_purchase.h"

void RegisterPurchaseTypes() { Types::Register<Varrow::Popup_Purchase>(); }

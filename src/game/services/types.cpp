/*
 * Registers the billing config, the one services type listed, with the engine's type registry.
 */
#include "game/services/types.h"

#include "engine/assets/types.h"
#include "game/services/logic/billing/billing_config.h"

void RegisterServicesTypes() { Types::Register<Zyl::BillingConfig>(); }

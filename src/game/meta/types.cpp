#include "game/meta/types.h"

#include "engine/assets/types.h"
#include "game/meta/billing/billing_config.h"

void RegisterMetaTypes() { Types::Register<Zyl::BillingConfig>(); }

/*
 * Registers the billing configuration and the reward panel with the engine's type registry.
 */
#include "game/meta/types.h"

#include "engine/assets/types.h"
#include "game/meta/billing/billing_config.h"
#include "game/meta/rewards/ui_reward_panel.h"

void RegisterMetaTypes() { Types::Register<Zyl::BillingConfig, UiRewardPanel>(); }

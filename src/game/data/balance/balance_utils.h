#pragma once

// Every group of `BalanceUtils`. A file that needs few builds faster by including just those.
// A lookup whose row is missing throws, unless it says what it answers then.

#include "game/data/balance/battle_lookups.h"
#include "game/data/balance/default_settings.h"
#include "game/data/balance/gameplay_lookups.h"
#include "game/data/balance/item_lookups.h"
#include "game/data/balance/mission_lookups.h"
#include "game/data/balance/player_lookups.h"
#include "game/data/balance/reward_lookups.h"
#include "game/data/balance/shop_lookups.h"

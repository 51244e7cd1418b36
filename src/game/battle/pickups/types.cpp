/*
 * Registers the pickup classes and their settings with the engine's type registry, in two calls. A
 * new pickup class has to be added here too.
 */
#include "game/battle/pickups/types.h"

#include "engine/assets/types.h"
#include "game/battle/pickups/bomb.h"
#include "game/battle/pickups/diamond.h"
#include "game/battle/pickups/glint.h"
#include "game/battle/pickups/pickup_config.h"
#include "game/battle/pickups/pickups.h"

void RegisterPickupTypes() {
  using namespace Varrow;
  Types::Register<PickupConfig, Diamond, Glint, Bomb, Coin, Heal, Magnet>();
  Types::Register<SkillChest, GoldChest, EnvironmentDesign, EnvironmentItem>();
}

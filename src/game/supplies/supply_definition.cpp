/*
 * Maps a supply's fixed data to named fields: its id and type, its names and icons, and the
 * supplies involved in its evolution. Only the id has a limit set here.
 */
#include "game/supplies/supply_definition.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"

namespace Varrow {

void SupplyDefinition::Describe(Fields& fields) {
  fields("id", id).Between(0, kMaxId);
  fields("type", type);
  fields("supplyName", supplyName);
  fields("icon", icon);
  fields("evolveIcon", evolveIcon);
  fields("supplyEvolveName", supplyEvolveName);
  fields("evolveSupply1", evolveSupply1);
  fields("evolveSupply2", evolveSupply2);
  fields("forbiddenSuppiesInEvolve", forbiddenSuppiesInEvolve);
}

}  // namespace Varrow

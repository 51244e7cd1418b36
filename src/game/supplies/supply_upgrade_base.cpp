/*
 * Adds the id and the level after the fields that each ability describes.
 */
#include "game/supplies/supply_upgrade_base.h"

#include "engine/assets/fields.h"

namespace Varrow {

void SupplyUpgradeBase::Describe(Fields& fields) {
  Ability::Describe(fields);
  fields("id", id);
  fields("level", level);
}

}  // namespace Varrow

/*
 * Loads and checks the settings of one kind of pickup.
 */
#include "game/battle/pickups/pickup_config.h"

#include "engine/assets/problems.h"
#include "game/battle/pickups/collectable_base.h"

namespace Varrow {

void PickupConfig::Describe(Fields& fields) {
  fields("probability", probability).AtLeast(0);
  fields("pickupPrefab", pickupPrefab).Required();
}

void PickupConfig::Check(Problems& problems) const {
  // An unset template passes here, since the field is already marked as required above.
  problems.Require(!pickupPrefab || pickupPrefab->Get<CollectableBase>(), "its template is no pickup");
}

}  // namespace Varrow

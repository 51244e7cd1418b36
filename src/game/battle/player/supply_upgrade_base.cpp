/*
 * Describes the authored fields of a supply upgrade and requires a description for its card. Once
 * attached, the upgrade hands itself to `RemoveAbility` of its logic.
 */
#include "game/data/supplies/supply_upgrade_base.h"

#include "engine/assets/fields.h"
#include "engine/assets/problems.h"
#include "game/battle/player/player_logic.h"

namespace Varrow {

void SupplyUpgradeBase::Describe(Fields& fields) {
  Ability::Describe(fields);
  fields("id", id);
  fields("level", level);
}

void SupplyUpgradeBase::Check(Problems& problems) const {
  problems.Require(!description.empty(), "its card needs a description");
}

void SupplyUpgradeBase::OnAttach() { Logic().RemoveAbility(*this); }

}  // namespace Varrow

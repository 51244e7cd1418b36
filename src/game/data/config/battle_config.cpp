/*
 * Names the revive rules and starting loadout of a battle mode for a Fields object, and checks
 * both loadout lists for gaps.
 */
#include "game/data/config/battle_config.h"

#include "engine/assets/fields.h"
#include "game/data/content_rules.h"
#include "game/data/supplies/ability.h"
#include "game/data/supplies/supply_definition.h"

namespace Model {

void ReviveConfig::Describe(Fields& fields) {
  fields("ignoreByTime", ignoreByTime);
  fields("reviveTime", reviveTime).AtLeast(0);
  fields("adCount", adCount).AtLeast(0);
  // Counts and costs may be 0, so a mode can do without revives or charge nothing for them.
  fields("reviveTimes", reviveTimes).AtLeast(0);
  fields("tokenCost", tokenCost).AtLeast(0);
  fields("gemCost", gemCost).AtLeast(0);
}

void Battle::Describe(Fields& fields) {
  fields("revive", revive);
  fields("defaultPlayersAbilities", defaultPlayersAbilities);
  fields("defaultPlayersSupplies", defaultPlayersSupplies);
}

void Battle::Check(Problems& problems) const {
  // Each list is reported under its own name, so a problem shows which one to mend.
  Varrow::ContentRules::RequireNoGaps(problems.At("defaultPlayersAbilities"), defaultPlayersAbilities);
  Varrow::ContentRules::RequireNoGaps(problems.At("defaultPlayersSupplies"), defaultPlayersSupplies);
}

}  // namespace Model

/*
 * Lists the fields of an upgrade scheme and of its nested amplifier and special-upgrade blocks for
 * a Fields object. Once the asset has loaded, OnLoaded has the special upgrades renamed after
 * their abilities.
 */
#include "game/data/basic_upgrade_system_config.h"

#include "engine/assets/fields.h"
#include "game/data/supplies/ability.h"

namespace Varrow::Systems {

void BasicUpgradeSystemConfig::Amplifier::Describe(Fields& fields) {
  fields("enable", enable);
  fields("resource", resource);
}

void BasicUpgradeSystemConfig::SpecialUpgradeAbility::Describe(Fields& fields) {
  fields("name", name);
  fields("ability", ability);
  fields("level", level);
  fields("cost", cost);
}

void BasicUpgradeSystemConfig::SpecialUpgrade::Describe(Fields& fields) {
  fields("enable", enable);
  fields("resource", resource);
  fields("abilities", abilities);
}

void BasicUpgradeSystemConfig::Describe(Fields& fields) {
  fields("parameters", parameters);
  fields("unlockInEachLevel", unlockInEachLevel);
  fields("maxLevel", maxLevel);
  fields("amplifier", amplifier);
  fields("specialUpgrade", specialUpgrade);
}

void BasicUpgradeSystemConfig::SetUpgradeElementNames() {
  // Any name read from the data is overwritten, so editing it there has no effect. An entry
  // without an ability gets an empty name.
  for (SpecialUpgradeAbility& entry : specialUpgrade.abilities) entry.name = entry.ability ? entry.ability->Name() : "";
}

}  // namespace Varrow::Systems

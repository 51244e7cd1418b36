/*
 * Describes and checks the assets for permanent upgrades and evolutions. An evolution adds its
 * cost and abilities to the fields of an upgrade.
 */
#include "game/data/upgrades/player_upgrade_config.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "game/data/supplies/ability.h"

namespace Varrow {

void PlayerUpgradeConfig::Describe(Fields& fields) {
  fields("title", title);
  fields("upgradeName", upgradeName);
  fields("upgradeDescription", upgradeDescription);
  fields("colorIcon", colorIcon);
  fields("grayIcon", grayIcon);
}

// An evolution inherits this check unchanged. The description and the gray icon may be missing
// without a problem.
void PlayerUpgradeConfig::Check(Problems& problems) const {
  problems.Require(!title.empty() && !upgradeName.empty() && colorIcon, "needs a title, a name and an icon");
}

void PlayerEvolveConfig::Describe(Fields& fields) {
  PlayerUpgradeConfig::Describe(fields);
  // A cost of 0 is accepted, a negative one is not.
  fields("evolutionCost", evolutionCost).AtLeast(0);
  fields("abilities", abilities);
}

}  // namespace Varrow

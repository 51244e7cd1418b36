#include "game/data/upgrades/player_upgrade_config.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "game/supplies/ability.h"

namespace Varrow {

void PlayerUpgradeConfig::Describe(Fields& fields) {
  fields("title", title).Required();
  fields("upgradeName", upgradeName).Required();
  fields("upgradeDescription", upgradeDescription);
  fields("colorIcon", colorIcon).Required();
  fields("grayIcon", grayIcon);
}

void PlayerEvolveConfig::Describe(Fields& fields) {
  PlayerUpgradeConfig::Describe(fields);
  fields("evolutionCost", evolutionCost).AtLeast(0);
  fields("abilities", abilities);
}

}  // namespace Varrow

/*
 * Binds the upgrade and level-up rows to named fields and checks that an upgrade raises a single
 * stat.
 */
#include "game/data/balance/player_models.h"

#include "engine/assets/fields.h"
#include "engine/assets/problems.h"

namespace BalanceKit {

void CharacterUpgradeBalanceModel::Describe(Fields& fields) {
  fields("attack", attack).AtLeast(0);
  fields("HP", HP).AtLeast(0);
  fields("armor", armor).AtLeast(0);
  fields("healValue", healValue).AtLeast(0);
  fields("playerLevelToUnlock", playerLevelToUnlock);
  fields("price", price).AtLeast(0);
}

void CharacterUpgradeBalanceModel::Check(Problems& problems) const {
  // Each comparison counts as 0 or 1, so attack and HP together give 2 and an empty row gives 0,
  // and both fail. GetUpgradeCostValue depends on this, as it reports one stat only.
  problems.Require((attack > 0) + (HP > 0) + (armor > 0) + (healValue > 0) == 1, "must raise exactly one stat");
}

void PlayerLevelUpModel::Describe(Fields& fields) {
  fields("level", level);
  fields("totalNeededExp", totalNeededExp).Positive();
  fields("gemReward", gemReward).AtLeast(0);
  fields("energyReward", energyReward).AtLeast(0);
}

}  // namespace BalanceKit

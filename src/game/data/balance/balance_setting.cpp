/*
 * Names the balance tables for the asset system and gives a new record its starting rows.
 * `DefaultBalanceSettings` wraps one `BalanceSetting`, and both pass their members by reference to
 * a `Fields` visitor under fixed string keys. The lookups then read the filled record through
 * `DefaultSettings`.
 */
#include "game/data/balance/balance_setting.h"

#include "engine/assets/fields.h"

namespace BalanceKit {

// Gold piggies are the one table filled with rows here; the other vectors start empty. A record
// built without an asset therefore answers for piggies, while a lookup such as
// `GetZoomCameraConfig` finds no chapter and throws.
BalanceSetting::BalanceSetting()
    : goldPiggies{{0, 0, 10000, 259600, "test", "5.99"},
                  {1, 1, 10000, 259600, "test2", "9.99"},
                  {2, 2, 20000, 259600, "test3", "15.99"},
                  {3, 3, 30000, 259600, "test4", "19.99"}} {}

void BalanceSetting::Describe(Fields& fields) {
  fields("gameplayBalance", gameplayBalance);
  fields("chapterLevels", chapterLevels);
  fields("trailLevels", trailLevels);
  fields("chapterChests", chapterChests);
  fields("basicEvolves", basicEvolves);
  fields("itemLevels", itemLevels);
  fields("dailyRewards", dailyRewards);
  fields("dailyChestRewards", dailyChestRewards);
  fields("dailyRewardExcellentItemType", dailyRewardExcellentItemType);
  fields("rookieLogin", rookieLogin);
  fields("dailiesMissions", dailiesMissions);
  fields("dailiesChestRewards", dailiesChestRewards);
  fields("weekliesMissions", weekliesMissions);
  fields("weekliesChestRewards", weekliesChestRewards);
  fields("achievements", achievements);
  fields("serverLaunch", serverLaunch);
  fields("serverLaunchChestRewards", serverLaunchChestRewards);
  fields("growthFundPacks", growthFundPacks);
  fields("growthFundRewards", growthFundRewards);
  fields("goldPiggies", goldPiggies);
  fields("playerLevelUps", playerLevelUps);
  fields("energy", energy);
  fields("patrol", patrol);
  fields("shop", shop);
}

// The whole record sits under this one key, so every table name is nested a level below it.
void DefaultBalanceSettings::Describe(Fields& fields) { fields("defaultSetting", defaultSetting); }

}  // namespace BalanceKit

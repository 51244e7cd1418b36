/*
 * Maps each kind of gold chest prize to its coins and its icon. The coins come from the running
 * level's chest row, so the level must have one when `CoinsOf` is called.
 */
#include "game/battle/popups/gold_prize.h"

#include "game/data/factory.h"
#include "game/data/info/game_info.h"

namespace Varrow {

int CoinsOf(GoldPrize prize) {
  const BalanceKit::GoldChestBalanceModel& row = *GameInfo::level.goldChestModel;
  switch (prize) {
    case GoldPrize::BunchOfGold:
      return row.bunchOfGold;
    case GoldPrize::GoldPunch:
      return row.goldPunch;
    case GoldPrize::SafeBox:
      return row.safeBox;
  }
  // Reached only by a value outside the enum.
  return 0;
}

Shared<Sprite> IconOf(GoldPrize prize) {
  switch (prize) {
    case GoldPrize::BunchOfGold:
      return Factory::Icons().goldChestBunchOfGoldIcon;
    case GoldPrize::GoldPunch:
      return Factory::Icons().goldChestGoldPunchIcon;
    case GoldPrize::SafeBox:
      return Factory::Icons().goldChestSafeBoxIcon;
  }
  return nullptr;
}

}  // namespace Varrow

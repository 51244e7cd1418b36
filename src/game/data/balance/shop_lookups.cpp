/*
 * Reads the shop, growth-fund and piggy tables out of DefaultSettings() and keeps no state of its
 * own. Whole tables are returned by reference and last no longer than the settings that hold them,
 * while filtered rows, ids and drawn discounts are fresh vectors owned by the caller. Single crate
 * numbers come wrapped in result boxes.
 */
#include "game/data/balance/shop_lookups.h"

#include "engine/core/log.h"
#include "game/data/balance/balance_setting.h"
#include "game/data/balance/default_settings.h"
#include "game/data/balance/rows.h"
#include "game/data/helpers/weighted_draw.h"

namespace BalanceKit::BalanceUtils::Shop {

const std::vector<ShopCoinPackModel>& CoinPacks() { return DefaultSettings().shop.coinPacks; }
const std::vector<ShopIapGemPackModel>& GemPacks() { return DefaultSettings().shop.gemPacks; }

const std::vector<Shared<ShopIapChapterPackModel>>& ChapterPack::Packs() { return DefaultSettings().shop.chapterPacks; }

Shared<ShopIapChapterPackModel> ChapterPack::GetPack(int chapter) {
  // Scans in table order, so the first of two packs for one chapter wins. Each entry is
  // dereferenced untested, so the list must hold no null.
  for (const Shared<ShopIapChapterPackModel>& pack : Packs()) {
    if (pack->chapter == chapter) return pack;
  }
  // Callers must be ready for null, as a missing pack is logged and not thrown.
  Log::Error("{0} there is no chapter pack for chpater {1}!", LogPrefix, chapter);
  return nullptr;
}

const std::vector<ShopDailyPackModel>& DailyPack::Packs() { return DefaultSettings().shop.dailyPacks; }

std::vector<float> DailyPack::GetOffValues(int count) {
  const std::vector<ShopDailyOffModel>& rows = DefaultSettings().shop.dailyOffs;
  std::vector<float> weights;
  // Every row adds its weight, in order, so that weight i belongs to row i. Leaving a row out here
  // would make the drawn indexes point at the wrong discounts.
  for (const ShopDailyOffModel& row : rows) weights.push_back(row.weigth);
  std::vector<float> discounts;
  // A drawn index of 1 yields the off value of the second row. A count above the number of rows
  // brings repeats: 7 out of 5 rows gives all five and then two again.
  for (const int index : Varrow::Utils::GetRandomlyIndexes(count, weights)) discounts.push_back(rows.at(index).off);
  return discounts;
}

int DailyPack::GetGemPackValue() { return DefaultSettings().shop.dailyGemPack; }

FloatResult Army::CommonEqpt() { return FloatResult::Set(DefaultSettings().shop.armyCrate.commonEqpt); }
FloatResult Army::GoodEqpt() { return FloatResult::Set(DefaultSettings().shop.armyCrate.goodEqpt); }
IntResult Army::GemPrice() { return IntResult::Set(DefaultSettings().shop.armyCrate.gemPrice); }
IntResult Army::AdIntervalHours() { return IntResult::Set(DefaultSettings().shop.armyCrate.adIntervalHours); }

FloatResult Edf::GoodEqpt() { return FloatResult::Set(DefaultSettings().shop.edfSupplies.goodEqpt); }
FloatResult Edf::BetterEqpt() { return FloatResult::Set(DefaultSettings().shop.edfSupplies.betterEqpt); }
IntResult Edf::ExcellentNeededOpenings() {
  return IntResult::Set(DefaultSettings().shop.edfSupplies.excellentNeededOpenings);
}
IntResult Edf::AdIntervalHours() { return IntResult::Set(DefaultSettings().shop.edfSupplies.adIntervalHours); }

}  // namespace BalanceKit::BalanceUtils::Shop

namespace BalanceKit::BalanceUtils::GrowthFund {

std::vector<int> GetPurchasedPackIds() {
  std::vector<int> ids;
  // Ids come in table order, free packs included, and no record of the player's purchases is
  // consulted.
  for (const GrowthFundPackModel& pack : GetPackModels()) ids.push_back(pack.packId);
  return ids;
}

const std::vector<GrowthFundPackModel>& GetPackModels() { return DefaultSettings().growthFundPacks; }

std::vector<GrowthFundRewardModel> GetRewardModelsByPackId(int packId) {
  // The member pointer picks the column to compare. Matches keep their table order, and an unknown
  // id gives an empty vector.
  return RowsWith(DefaultSettings().growthFundRewards, &GrowthFundRewardModel::packId, packId);
}

std::vector<GrowthFundRewardModel> GetRewardModelsByPlayerLevel(int playerLevel) {
  // The level must match exactly: asking for 7 leaves out the milestones of levels 2 to 6.
  return RowsWith(DefaultSettings().growthFundRewards, &GrowthFundRewardModel::playerLevel, playerLevel);
}

}  // namespace BalanceKit::BalanceUtils::GrowthFund

namespace BalanceKit::BalanceUtils::GoldPiggy {

const std::vector<GoldPiggyModel>& GetGoldPiggyModels() { return DefaultSettings().goldPiggies; }

}  // namespace BalanceKit::BalanceUtils::GoldPiggy

#pragma once

#include <vector>

#include "game/data/balance/shop_models.h"
#include "game/framework/storage/result_boxes.h"

namespace BalanceKit::BalanceUtils::Shop {

const std::vector<ShopCoinPackModel>& CoinPacks();
const std::vector<ShopIapGemPackModel>& GemPacks();

namespace ChapterPack {
const std::vector<Shared<ShopIapChapterPackModel>>& Packs();
Shared<ShopIapChapterPackModel> GetPack(int chapter);  // logged, and none, for a chapter without one
}  // namespace ChapterPack

namespace DailyPack {
const std::vector<ShopDailyPackModel>& Packs();
std::vector<float> GetOffValues(int count);  // draws discounts; no row comes twice before all have come
int GetGemPackValue();
}  // namespace DailyPack

// The silver crate.
namespace Army {
FloatResult CommonEqpt();
FloatResult GoodEqpt();
IntResult GemPrice();
IntResult AdIntervalHours();
}  // namespace Army

// The golden crate.
namespace Edf {
FloatResult GoodEqpt();
FloatResult BetterEqpt();
IntResult ExcellentNeededOpenings();
IntResult AdIntervalHours();
}  // namespace Edf

}  // namespace BalanceKit::BalanceUtils::Shop

namespace BalanceKit::BalanceUtils::GrowthFund {

std::vector<int> GetPurchasedPackIds();  // of every pack that the table has
const std::vector<GrowthFundPackModel>& GetPackModels();
std::vector<GrowthFundRewardModel> GetRewardModelsByPackId(int packId);
std::vector<GrowthFundRewardModel> GetRewardModelsByPlayerLevel(int playerLevel);

}  // namespace BalanceKit::BalanceUtils::GrowthFund

namespace BalanceKit::BalanceUtils::GoldPiggy {

const std::vector<GoldPiggyModel>& GetGoldPiggyModels();

}  // namespace BalanceKit::BalanceUtils::GoldPiggy

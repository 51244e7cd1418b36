/*
 * Turns a store sku into goods by trying four grant functions in turn, one for each kind of
 * product. Each searches its own balance table and answers false when no row matches, so Grant
 * stops at the first that knows the sku and logs a warning when none does. Grant itself keeps no
 * record of orders, so calling it once for each paid order is up to the caller.
 */
#include "game/meta/billing/paid_products.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/data/balance/shop_lookups.h"
#include "game/meta/gold_piggy/gold_piggy_data_presenter.h"
#include "game/meta/growth_fund/growth_fund_logic.h"
#include "game/meta/shop/shop_logic.h"
#include "game/profile/profile.h"
#include "game/ui/counters/resource_counters.h"

namespace Zyl::PaidProducts {
namespace {

namespace Shop = BalanceKit::BalanceUtils::Shop;
namespace Piggy = GoldPiggy::Presenters::GoldPiggyDataPresenter;

bool GrantGemPack(const std::string& sku) {
  const auto& rows = Shop::GemPacks();
  const auto row = std::ranges::find(rows, sku, &BalanceKit::ShopIapGemPackModel::sku);
  if (row == rows.end()) return false;
  Varrow::ShopLogic::GemPacks::ClaimPack(*row, nullptr);
  return true;
}

bool GrantChapterPack(const std::string& sku) {
  const auto& rows = Shop::ChapterPack::Packs();
  // An entry may be null, so it is tested before its sku is read, and a row that is found can be
  // dereferenced below.
  const auto row = std::ranges::find_if(rows, [&](const auto& pack) { return pack && pack->sku == sku; });
  if (row == rows.end()) return false;
  Varrow::ShopLogic::ChapterPacks::ClaimPack((*row)->chapter, nullptr);
  return true;
}

bool GrantGrowthFund(const std::string& sku) {
  const auto& rows = BalanceKit::BalanceUtils::GrowthFund::GetPackModels();
  const auto row = std::ranges::find(rows, sku, &BalanceKit::GrowthFundPackModel::packSku);
  if (row == rows.end()) return false;
  Varrow::GrowthFundLogic::PackPurchaseSuccess(row->packId);
  return true;
}

// Its gems, whether its sale is on, over, or another piggy's has begun; the sale of the one on sale ends with it.
bool GrantGoldPiggy(const std::string& sku) {
  const auto& rows = BalanceKit::BalanceUtils::GoldPiggy::GetGoldPiggyModels();
  const auto row = std::ranges::find(rows, sku, &BalanceKit::GoldPiggyModel::sku);
  if (row == rows.end()) return false;
  // Marks a full or ordered active piggy as granted, so that IsActive turns false at once, even
  // before the purchase record holds the sku.
  if (row->id == Piggy::ActiveGoldPiggyId()) Piggy::CompletePurchase(row->id);
  ::Profile::Resources::EarnGems(row->gemAmount, Analytics::Place::gold_piggy, row->sku);
  Varrow::UiGemsPresenter::Add(row->gemAmount);
  return true;
}

}  // namespace

bool Grant(const std::string& sku) {
  // The order decides only when a sku stands in two tables: the earlier function grants it and the
  // later ones are not asked.
  for (bool (*grant)(const std::string&) : {GrantGemPack, GrantChapterPack, GrantGrowthFund, GrantGoldPiggy}) {
    if (grant(sku)) return true;
  }
  Log::Warning("[BillingLogic]: {} is no product that the game sells", sku);
  return false;
}

}  // namespace Zyl::PaidProducts

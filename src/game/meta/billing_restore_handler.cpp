/*
 * Looks a restored sku up among the growth fund packs and reports a match as a successful
 * purchase; an empty sku, or one of any other product, passes without effect.
 */
#include "game/meta/billing_restore_handler.h"

#include <algorithm>

#include "game/data/balance/shop_lookups.h"
#include "game/meta/growth_fund/growth_fund_logic.h"

namespace Varrow::BillingRestoreHandler {

void RestorePack(std::string_view sku) {
  if (!sku.empty()) CheckGrowthFundPacks(sku);
}

void CheckGrowthFundPacks(std::string_view sku) {
  const auto& packs = BalanceKit::BalanceUtils::GrowthFund::GetPackModels();
  const auto pack = std::ranges::find(packs, sku, &BalanceKit::GrowthFundPackModel::packSku);
  if (pack != packs.end()) GrowthFundLogic::PackPurchaseSuccess(pack->packId);
}

}  // namespace Varrow::BillingRestoreHandler

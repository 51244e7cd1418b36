#pragma once

#include <string_view>

// Turns a product that the store has restored into what it was bought for.
namespace Varrow::BillingRestoreHandler {

void RestorePack(std::string_view sku);
void CheckGrowthFundPacks(std::string_view sku);

}  // namespace Varrow::BillingRestoreHandler

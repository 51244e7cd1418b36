/*
 * Reads the packs and store keys from configuration, holds the packs against what the balance
 * sells, and looks up a pack's purchase type by sku. Check reports each mismatch and carries on,
 * while GetPackType throws on an unlisted sku, so a sku that comes from a store must be found in
 * Packs first.
 */
#include "game/meta/billing/billing_config.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/assets/problems.h"
#include "game/data/balance/shop_lookups.h"

namespace Zyl {

void BillingConfig::PackModel::Describe(Fields& fields) {
  fields("name", name);
  fields("sku", sku).Required();
  fields("purchaseType", purchaseType);
}

void BillingConfig::Describe(Fields& fields) {
  StaticConfig::Describe(fields);
  fields("packs", packs);
  fields("bazaarRsaKey", bazaarRsaKey);
  fields("myketRsaKey", myketRsaKey);
}

void BillingConfig::Check(Problems& problems) const {
  using enum PackPurchaseType;
  using namespace BalanceKit::BalanceUtils;
  // Without a type only the listing is checked; with one, the listed pack must have that type too.
  const auto require = [&](const std::string& sku, std::optional<PackPurchaseType> type = {}) {
    const auto pack = std::ranges::find(packs, sku, &PackModel::sku);
    if (pack == packs.end()) return problems.At("packs").Report("the balance sells \"{}\", which is not listed", sku);
    if (type && pack->purchaseType != type) problems.At("packs").Report("\"{}\" must be {}", sku, EnumName(*type));
  };
  // A purchase finds its pack by the product id, and only the first of two that share one.
  problems.At("packs").RequireDistinct(packs, &PackModel::sku, "\"{}\" is listed before");
  for (const auto& pack : Shop::GemPacks()) require(pack.sku, Consumable);
  // Chapter packs, like the piggies below, may have either purchase type, so none is asked for.
  for (const auto& pack : Shop::ChapterPack::Packs()) require(pack->sku);
  for (const auto& piggy : GoldPiggy::GetGoldPiggyModels()) require(piggy.sku);
  for (const auto& pack : GrowthFund::GetPackModels()) {
    // A free pack is not sold through a store, so its sku need not be listed.
    if (!pack.isFree) require(pack.packSku, Acknowledgable);
  }
}

BillingConfig::PackPurchaseType BillingConfig::GetPackType(std::string_view sku) {
  const auto pack = std::ranges::find(Packs(), sku, &PackModel::sku);
  if (pack == Packs().end()) throw std::out_of_range("");
  return pack->purchaseType;
}

}  // namespace Zyl

#include "desktop/plugin/catalogue.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "game/data/balance/shop_lookups.h"

namespace Plugin {

std::optional<Product> Product::Find(const std::string& sku) {
  using namespace BalanceKit::BalanceUtils;
  if (sku.empty()) return {};
  for (const auto& pack : Shop::GemPacks()) {
    if (pack.sku != sku) continue;
    return Product{sku, fmt::format("{} Gems", pack.gemReward), "Spend them in the shop.", pack.pricePreview,
                   "Art/Icons/gem"};
  }
  for (const auto& pack : Shop::ChapterPack::Packs()) {
    if (pack->sku != sku) continue;
    return Product{sku, fmt::format("Chapter {} Pack", pack->chapter), "Gems, coins, keys and designs.",
                   pack->pricePreview, "Art/Icons/feature_chapter_chests"};
  }
  for (const auto& pack : GrowthFund::GetPackModels()) {
    if (pack.packSku != sku) continue;
    return Product{sku, fmt::format("Growth Fund {}", pack.packId), "More rewards as you level up.", pack.packPrice,
                   "Art/Icons/feature_growth_fund"};
  }
  for (const auto& piggy : GoldPiggy::GetGoldPiggyModels()) {
    if (piggy.sku != sku) continue;
    return Product{sku, "Gold Piggy", fmt::format("Holds {} gems.", piggy.gemAmount), piggy.price,
                   "Art/Icons/feature_piggy"};
  }
  return {};
}

double Product::Amount() const {
  const size_t digits = price.find_first_of("0123456789");
  return digits == price.npos ? 0 : Strings::ParseDouble(price.substr(digits)).value_or(0);
}

}  // namespace Plugin

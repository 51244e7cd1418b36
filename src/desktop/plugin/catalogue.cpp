/*
 * Finds what the store can say about a sku by searching the game's own balance tables, so that
 * prices and rewards follow them. Each table fills the same Product with its own title,
 * description and icon, and Amount reads a number back out of the price text.
 */
#include "desktop/plugin/catalogue.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "game/data/balance/shop_lookups.h"
#include "game/framework/localization/local_kit.h"

namespace Plugin {

// The tables are searched in turn and the first match wins, so a sku found among the gem packs is
// not looked for further. An unknown sku gives an empty optional.
std::optional<Product> Product::Find(const std::string& sku) {
  using namespace BalanceKit::BalanceUtils;
  // An empty sku would otherwise match a table row that has none.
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
  const auto& funds = GrowthFund::GetPackModels();
  // The loop counts because the text's key comes from the place in the table, from 0: the second
  // fund is "fund_pack_1".
  for (size_t index = 0; index < funds.size(); ++index) {
    if (funds[index].packSku != sku) continue;
    // The tier by the name that the growth fund's popup gives its pack in that place, where the texts are loaded.
    namespace LocalKit = Quorvel::Localization::LocalKit;
    const std::string tier = fmt::format("fund_pack_{}", index);
    // Both texts must exist, or the title falls back to the pack's id rather than mixing a loaded
    // text with a missing one.
    const std::string name = LocalKit::Exist(tier) && LocalKit::Exist("fund_title")
                                 ? fmt::format("{} {}", LocalKit::Get(tier), LocalKit::Get("fund_title"))
                                 : fmt::format("Growth Fund {}", funds[index].packId);
    return Product{sku, name, "More rewards as you level up.", funds[index].packPrice, "Art/Icons/feature_growth_fund"};
  }
  for (const auto& piggy : GoldPiggy::GetGoldPiggyModels()) {
    if (piggy.sku != sku) continue;
    return Product{sku, "Gold Piggy", fmt::format("Holds {} gems.", piggy.gemAmount), piggy.price,
                   "Art/Icons/feature_piggy"};
  }
  return {};
}

// "$4.99" has its first digit at 1, so "4.99" is parsed and gives 4.99. A price without digits, or
// one that does not parse, counts as 0.
double Product::Amount() const {
  const size_t digits = price.find_first_of("0123456789");
  return digits == price.npos ? 0 : Strings::ParseDouble(price.substr(digits)).value_or(0);
}

}  // namespace Plugin

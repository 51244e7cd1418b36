/*
 * Lists the shop's saved state in two layouts, which differ in the form of the chapter packs and
 * share TransferOffers for the rest. A change of order in TransferOffers therefore changes both.
 */
#include "game/profile/records/shop_profile_model.h"

#include "game/data/balance/shop_lookups.h"
#include "game/data/factory.h"
#include "game/profile/records/record_layout.h"

namespace Varrow {

void ShopDailyPackProfileModel::Transfer(RecordLayout& layout) {
  layout("isClaimed", isClaimed);
  layout("purchasedType", purchasedType);
  layout("itemId", itemId);
  // An id of 0 stands for no item, as in an offer of gems or cards, and skips the lookup.
  if (layout.Reading() && itemId != 0) Factory::Items().Get(itemId);  // throws for an item the game does not know
  layout("gem", gem);
  layout("weaponDesignCardReward", weaponDesignCardReward);
  layout("armorDeisgnCardReward", armorDeisgnCardReward);
  layout("necklaceDeisgnCardReward", necklaceDeisgnCardReward);
  layout("beltDeisgnCardReward", beltDeisgnCardReward);
  layout("glovesDeisgnCardReward", glovesDeisgnCardReward);
  layout("shoesDeisgnCardReward", shoesDeisgnCardReward);
  layout("price", price);
  layout("off", off);
}

void ShopProfileModel::Transfer(RecordLayout& layout) {
  // Must come before the fields are listed, so that the balance's count is what gets written. It
  // also stays in the record in memory.
  if (layout.Writing() && edfRemainExcellentNeededOpenings < 0) {
    edfRemainExcellentNeededOpenings = BalanceKit::BalanceUtils::Shop::Edf::ExcellentNeededOpenings().value;
  }
  layout("chapterPacks", chapterPacks);
  TransferOffers(layout);
}

// The old list of texts has to be read to reach the offers behind it. `chapterPacks` is left as it
// was.
void ShopProfileModel::Load_v100(RecordLayout& layout) {
  std::vector<std::string> chapterPacksBySku;  // nothing reads that form any more
  layout("chapterPacks", chapterPacksBySku);
  TransferOffers(layout);
}

void ShopProfileModel::TransferOffers(RecordLayout& layout) {
  layout("remainGemPackWithAd", remainGemPackWithAd);
  layout("remainGemPackFree", remainGemPackFree);
  layout("dailyPacks", dailyPacks);
  layout("edfRemainExcellentNeededOpenings", edfRemainExcellentNeededOpenings);
  layout("remainCoinPackWithAd", remainCoinPackWithAd);
  layout("remainCoinPackFree", remainCoinPackFree);
}

}  // namespace Varrow

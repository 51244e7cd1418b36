/*
 * Names the fields of the shop, growth-fund and piggy tables for a Fields object and sets limits
 * on single numbers. Rules that span several fields or rows are in the Check methods: ShopModel
 * tests its lists against what the shop needs each day, and GrowthFundRewardModel tests that a
 * milestone pays in one currency. Problems are filed under the path of the table and row that
 * caused them, built up with At.
 */
#include "game/data/balance/shop_models.h"

#include "engine/assets/fields.h"
#include "game/data/content_rules.h"

namespace BalanceKit {

void ShopArmyCrateModel::Describe(Fields& fields) {
  // Each chance is limited by itself. The defaults, 0.75 and 0.25, add up to 1.
  fields("commonEqpt", commonEqpt).Between(0, 1);
  fields("goodEqpt", goodEqpt).Between(0, 1);
  fields("adIntervalHours", adIntervalHours).Positive();
  fields("gemPrice", gemPrice).Positive();
}

void ShopEdfSuppliesModel::Describe(Fields& fields) {
  fields("goodEqpt", goodEqpt).Between(0, 1);
  fields("betterEqpt", betterEqpt).Between(0, 1);
  fields("adIntervalHours", adIntervalHours).Positive();
  fields("excellentNeededOpenings", excellentNeededOpenings).Positive();
}

void ShopIapChapterPackModel::Describe(Fields& fields) {
  fields("chapter", chapter).AtLeast(1);
  fields("coinReward", coinReward);
  fields("gemReward", gemReward);
  fields("randomDesignReward", randomDesignReward);
  fields("goldKeyReward", goldKeyReward);
  fields("silverKeyReward", silverKeyReward);
  fields("off", off);
  fields("pricePreview", pricePreview);
  fields("sku", sku);
}

void ShopDailyPackModel::Describe(Fields& fields) {
  fields("itemId", itemId);
  fields("randomDesignReward", randomDesignReward);
  fields("price", price).Positive();
}

void ShopDailyOffModel::Describe(Fields& fields) {
  fields("off", off);
  fields("weigth", weigth);
}

void ShopCoinPackModel::Describe(Fields& fields) {
  fields("patrolCoinHour", patrolCoinHour).Positive();
  // A price of 0 is allowed here, unlike the crate's and the daily packs' prices, so a coin pack
  // can be free.
  fields("gemPrice", gemPrice).AtLeast(0);
}

void ShopIapGemPackModel::Describe(Fields& fields) {
  fields("gemReward", gemReward).Positive();
  fields("pricePreview", pricePreview);
  fields("sku", sku);
}

void ShopModel::Describe(Fields& fields) {
  fields("chapterPacks", chapterPacks);
  fields("dailyGemPack", dailyGemPack).AtLeast(0);
  fields("dailyPacks", dailyPacks);
  fields("dailyOffs", dailyOffs);
  fields("armyCrate", armyCrate);
  fields("edfSupplies", edfSupplies);
  fields("coinPacks", coinPacks);
  fields("gemPacks", gemPacks);
}

void ShopModel::Check(Problems& problems) const {
  using namespace Varrow::ContentRules;
  // These two lists have a set length, so adding a pack to either table means changing the number
  // here too.
  RequireCount(problems.At("gemPacks"), gemPacks.size(), 6);
  RequireCount(problems.At("coinPacks"), coinPacks.size(), 3);

  // Each day offers two stacks of cards and three items, each at a discount of its own.
  int cardOffers = 0;
  int itemOffers = 0;
  for (size_t i = 0; i < dailyPacks.size(); ++i) {
    const ShopDailyPackModel& pack = dailyPacks[i];
    Problems row = problems.At("dailyPacks").At(i);
    // Comparing the two tests with != makes an exclusive or. An item id of 12 with no cards
    // passes, as do 3 cards with no item; both together or neither are reported.
    row.Require((pack.itemId > 0) != (pack.randomDesignReward > 0), "must offer either an item or design cards");
    if (pack.itemId > 0) RequireFile(row, "Items/", pack.itemId);
    // The conditional picks the counter itself, so a single increment serves both. Any row without
    // a positive item id counts as a card offer, even one just reported for offering nothing.
    ++(pack.itemId > 0 ? itemOffers : cardOffers);
  }
  // These are minimums, as the table is a pool of candidates and may be larger than one day's
  // offers.
  problems.At("dailyPacks").Require(cardOffers >= 2 && itemOffers >= 3, "needs two card offers and three item offers");

  std::vector<float> weights;
  for (const ShopDailyOffModel& discount : dailyOffs) {
    // The number of weights gathered so far doubles as the row's index, so push_back must stay
    // after this check or problems would name the next row. A discount of 0.2 takes a fifth off; 1
    // is refused because it would make the offer free.
    problems.At("dailyOffs")
        .At(weights.size())
        .Require(discount.off >= 0 && discount.off < 1 && discount.weigth > 0,
                 "needs a discount from 0 to below 1 and a weight");
    weights.push_back(discount.weigth);
  }
  // Five covers the two card offers and three item offers of a day. With fewer rows, the draw
  // would have to repeat a discount.
  problems.At("dailyOffs").Require(dailyOffs.size() >= 5, "needs five discounts");
  RequireWeights(problems.At("dailyOffs"), weights);
}

void GrowthFundPackModel::Describe(Fields& fields) {
  fields("packId", packId);
  fields("isFree", isFree);
  fields("packSku", packSku);
  fields("packPrice", packPrice);
}

void GrowthFundRewardModel::Describe(Fields& fields) {
  fields("packId", packId);
  fields("playerLevel", playerLevel);
  fields("gemReward", gemReward).AtLeast(0);
  fields("coinReward", coinReward).AtLeast(0);
}

void GrowthFundRewardModel::Check(Problems& problems) const {
  problems.Require(playerLevel >= 2, "milestones start at level 2");
  // Exactly one of the two must be above 0: 100 gems with 0 coins passes, while both or neither
  // fail.
  problems.Require((gemReward > 0) != (coinReward > 0), "must pay either gems or coins");
}

void GoldPiggyModel::Describe(Fields& fields) {
  fields("id", id);
  fields("size", size).Between(0, 5);
  fields("gemAmount", gemAmount).Positive();
  fields("availableSeconds", availableSeconds).Positive();
  fields("sku", sku);
  fields("price", price);
}

}  // namespace BalanceKit

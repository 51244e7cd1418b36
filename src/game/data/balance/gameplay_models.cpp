/*
 * Names the fields of the gameplay tables, sets their bounds and checks the rules that one field
 * alone can't express. `Describe` attaches simple limits to single numbers, while `Check` compares
 * lists and values with each other. The gameplay lookups rely on these rules when they index the
 * lists.
 */
#include "game/data/balance/gameplay_models.h"

#include "engine/assets/fields.h"
#include "game/data/content_rules.h"

namespace BalanceKit {

void CoinItemModel::Describe(Fields& fields) {
  fields("single", single);
  fields("some", some);
  fields("lotsOf", lotsOf);
}

void LuckyTrainBalanceModel::Describe(Fields& fields) {
  fields("cellCount", cellCount);
  fields("cellPossibility", cellPossibility);
  fields("coinCountBasedOnCell", coinCountBasedOnCell);
  fields("coinFactorBasedOnCell", coinFactorBasedOnCell);
  fields("coinCount", coinCount);
}

void LuckyTrainBalanceModel::Check(Problems& problems) const {
  const size_t outcomes = cellCount.size();
  if (cellPossibility.size() != outcomes || coinCountBasedOnCell.size() != outcomes ||
      coinFactorBasedOnCell.size() != outcomes) {
    // Leaves before the loop, which uses one index for all the lists and would run past the end of
    // a shorter one.
    return problems.Report("the four lists must be of one length");
  }
  Varrow::ContentRules::RequireWeights(problems.At("cellPossibility"), cellPossibility);
  for (size_t i = 0; i < outcomes; ++i) {
    problems.At("cellCount")
        .At(i)
        .Require(cellCount[i] == 1 || cellCount[i] == 3 || cellCount[i] == 5, "must be 1, 3 or 5");
    // Tests the worst case for a factor that isn't negative, the lowest step: a base of 20 with a
    // factor of 5 can fall to 5 and passes, but a base of 10 would fall to -5 and is reported.
    problems.At("coinCountBasedOnCell")
        .At(i)
        .Require(coinCountBasedOnCell[i] + kLowestCoinStep * coinFactorBasedOnCell[i] >= 0, "can come out below 0");
  }
}

void GoldChestBalanceModel::Describe(Fields& fields) {
  // Starts at 1 because `GetGoldChestValues` looks for the chapter index plus 1; a row numbered 0
  // would not match any chapter index from 0 up.
  fields("chapterNumber", chapterNumber).AtLeast(1);
  fields("bunchOfGold", bunchOfGold).AtLeast(0);
  fields("goldPunch", goldPunch).AtLeast(0);
  fields("safeBox", safeBox).AtLeast(0);
}

void GameplayBalanceModel::Describe(Fields& fields) {
  fields("requireEnergyToPlayCampign", requireEnergyToPlayCampign).AtLeast(0);
  fields("requieredDiamonsForSkill", requieredDiamonsForSkill);
  fields("luckyTrain", luckyTrain);
  fields("goldChestHighChacne", goldChestHighChacne).Between(0, 1);
  fields("goldChest", goldChest);
  fields("coinValues", coinValues);
  fields("coinCountInsteadOfSupply", coinCountInsteadOfSupply).AtLeast(0);
}

void GameplayBalanceModel::Check(Problems& problems) const {
  // The empty test must come first, since taking the minimum of an empty range is undefined. An
  // empty list would also make every skill cost lookup throw.
  problems.At("requieredDiamonsForSkill")
      .Require(!requieredDiamonsForSkill.empty() && std::ranges::min(requieredDiamonsForSkill) > 0,
               "needs entries, all above 0");
  // Testing the smallest of the three covers them all. A new `CoinItemModel` holds zeros, so the
  // values have to be filled in to pass.
  problems.At("coinValues")
      .Require(std::min({coinValues.single, coinValues.some, coinValues.lotsOf}) > 0, "needs three values above 0");
}

}  // namespace BalanceKit

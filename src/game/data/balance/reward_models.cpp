/*
 * Lists the members of the chapter-chest, daily-reward, energy and patrol rows by name for a
 * Fields object, and puts limits on those numbers that have a smallest or largest sensible value.
 * A limit sees one number at a time, so ChapterChestModel adds a Check for rules that need a
 * remainder, a text or a content file. The types share no state; the one nesting is PatrolModel,
 * which holds its PatrolRateModel rows as a field.
 */
#include "game/data/balance/reward_models.h"

#include "engine/assets/fields.h"
#include "game/data/content_rules.h"

namespace BalanceKit {

void ChapterChestModel::Describe(Fields& fields) {
  fields("chapterNumber", chapterNumber).AtLeast(1);
  fields("checkPointTime", checkPointTime);
  fields("coinReward", coinReward);
  fields("gemReward", gemReward);
  fields("goldKeyReward", goldKeyReward);
  fields("itemId1Reward", itemId1Reward);
  fields("itemId2Reward", itemId2Reward);
  fields("randomItemReward", randomItemReward);
  fields("weaponDesignCardReward", weaponDesignCardReward);
  fields("armorDeisgnCardReward", armorDeisgnCardReward);
  fields("necklaceDeisgnCardReward", necklaceDeisgnCardReward);
  fields("beltDeisgnCardReward", beltDeisgnCardReward);
  fields("glovesDeisgnCardReward", glovesDeisgnCardReward);
  fields("shoesDeisgnCardReward", shoesDeisgnCardReward);
  fields("randomDeisgnCardReward", randomDeisgnCardReward);
  fields("text", text);
}

void ChapterChestModel::Check(Problems& problems) const {
  // Both halves are needed: 0 % 60 is 0, so the remainder alone would accept a chest at second 0.
  // 300 passes as minute 5, while 90 leaves 30 and fails.
  problems.Require(checkPointTime > 0 && checkPointTime % 60 == 0, "the checkpoint must be a whole minute");
  problems.Require(!text.empty(), "needs a text");
  problems.Require(randomItemReward == 0, "nothing grants a chest's random item");
  // An id of 0 or less means no item and is skipped. With ids 12 and 0, just 12 must have a file
  // under Items/.
  for (const int id : {itemId1Reward, itemId2Reward}) {
    if (id > 0) Varrow::ContentRules::RequireFile(problems, "Items/", id);
  }
}

void DailyRewardDayModel::Describe(Fields& fields) {
  fields("rewardGem", rewardGem);
  fields("rewardPatrolCoin", rewardPatrolCoin);
  fields("rewardReviveToken", rewardReviveToken);
  fields("rewardGoldKey", rewardGoldKey);
}

void DailyRewardChestModel::Describe(Fields& fields) {
  fields("rewardGem", rewardGem);
  fields("rewardPatrolCoin", rewardPatrolCoin);
  fields("rewardReviveToken", rewardReviveToken);
  // For an int this leaves 0 or 1, so a chest holds at most one such item.
  fields("rewardRandomExcellentItemCount", rewardRandomExcellentItemCount).Between(0, 1);
  fields("excellentItemType", excellentItemType);
}

void RookieLoginDailyModel::Describe(Fields& fields) {
  fields("rewardDesign", rewardDesign);
  fields("rewardGem", rewardGem);
  fields("rewardCoin", rewardCoin);
  fields("rewardReviveToken", rewardReviveToken);
  fields("rewardSilverKey", rewardSilverKey);
  fields("rewardGoldKey", rewardGoldKey);
  fields("rewardEnergy", rewardEnergy);
}

void EnergyModel::Describe(Fields& fields) {
  // With the defaults of 60 seconds a point and 30 points, going from empty to full takes 1800
  // seconds.
  fields("restoreSeconds", restoreSeconds).Positive();
  fields("restoringMaxValue", restoringMaxValue).Positive();
  fields("adDayChance", adDayChance).AtLeast(0);
  fields("countByAd", countByAd).AtLeast(0);
  fields("dayGemCost", dayGemCost);
  fields("countByGem", countByGem).AtLeast(0);
}

void PatrolRateModel::Describe(Fields& fields) {
  fields("chapter", chapter);
  // Coins are the one earning that a chapter must have; the other rates may be 0.
  fields("coinRate", coinRate).Positive();
  fields("expRate", expRate).AtLeast(0);
  fields("designRate", designRate).AtLeast(0);
  fields("itemRate", itemRate).AtLeast(0);
}

void PatrolModel::Describe(Fields& fields) {
  fields("minDurationSeconds", minDurationSeconds).AtLeast(0);
  fields("maxDurationSeconds", maxDurationSeconds).Positive();
  fields("quickEarningCountPerDay", quickEarningCountPerDay);
  // The default of 18000 is five hours of patrol, so three uses a day bring fifteen hours for 45
  // energy.
  fields("quickEarningDurationSeconds", quickEarningDurationSeconds).Positive();
  fields("quickEarningEnergyCost", quickEarningEnergyCost).AtLeast(0);
  fields("patrolRates", patrolRates);
}

}  // namespace BalanceKit

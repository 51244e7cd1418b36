/*
 * Answers questions about chapter chests, login rewards, patrol and energy from DefaultSettings(),
 * read anew on each call. The tables treat an index beyond their rows differently: chapter chests
 * throw, daily and rookie rewards go round, and patrol rates stay at the last row. Chapter chests
 * are first filtered by chapter, so a chest's index is its place in that filtered list and not in
 * the whole table.
 */
#include "game/data/balance/reward_lookups.h"

#include <cstdlib>

#include "game/data/balance/balance_setting.h"
#include "game/data/balance/default_settings.h"
#include "game/data/balance/rows.h"
#include "game/data/info/reward.h"

namespace BalanceKit::BalanceUtils::Chapter {
namespace {

std::vector<const ChapterChestModel*> ChestsOf(int chapterIndex) {
  std::vector<const ChapterChestModel*> chests;
  // Must loop by reference, since the pointers kept here have to lead to the rows in the settings
  // and not to copies.
  for (const ChapterChestModel& chest : DefaultSettings().chapterChests) {
    // The index counts from 0 and the table from 1, so index 0 finds chapterNumber 1. The wider
    // type keeps the addition from overflowing at the largest int.
    if (chest.chapterNumber == int64_t{chapterIndex} + 1) chests.push_back(&chest);
  }
  return chests;
}

}  // namespace

// A time's position in this list is the chestIndex that the two functions below expect.
std::vector<int> GetChapterChestRewardCheckPoints(int chapterIndex) {
  std::vector<int> times;
  for (const ChapterChestModel* chest : ChestsOf(chapterIndex)) times.push_back(chest->checkPointTime);
  return times;
}

Shared<Info::Reward> GetChapterChestReward(int chapterIndex, int chestIndex) {
  const std::vector<const ChapterChestModel*> chests = ChestsOf(chapterIndex);
  // Only a chapter without chests gives null; a wrong chestIndex in a chapter that has some throws
  // from at().
  if (chests.empty()) return nullptr;
  const ChapterChestModel& chest = *chests.at(chestIndex);

  auto reward = MakeShared<Info::Reward>();
  reward->coins = chest.coinReward;
  reward->gems = chest.gemReward;
  reward->goldKey = chest.goldKeyReward;
  // Both ids are added even when unset, so the second keeps its place: 12 and 0 become 12 and -1.
  for (const int id : {chest.itemId1Reward, chest.itemId2Reward}) reward->itemIds.push_back(id > 0 ? id : -1);
  reward->randomItem = chest.randomItemReward;
  reward->weaponDesignCard = chest.weaponDesignCardReward;
  reward->armorDeisgnCard = chest.armorDeisgnCardReward;
  reward->necklaceDeisgnCard = chest.necklaceDeisgnCardReward;
  reward->beltDeisgnCard = chest.beltDeisgnCardReward;
  reward->glovesDeisgnCard = chest.glovesDeisgnCardReward;
  reward->shoesDeisgnCard = chest.shoesDeisgnCardReward;
  reward->randomDeisgnCard = chest.randomDeisgnCardReward;
  return reward;
}

// The reference stays good after the temporary list is gone, because the list holds pointers and
// the text lives in the settings. Unlike GetChapterChestReward, this throws for a chapter without
// chests.
const std::string& GetChapterChestText(int chapterIndex, int chestIndex) {
  return ChestsOf(chapterIndex).at(chestIndex)->text;
}

}  // namespace BalanceKit::BalanceUtils::Chapter

namespace BalanceKit::BalanceUtils::DailyReward {

std::vector<int> GetChests() { return PositionsOf(GetChestRewardModels()); }
// Hands out the settings' own table, so a change made through it shows in later reads.
std::vector<DailyRewardChestModel>& GetChestRewardModels() { return DefaultSettings().dailyChestRewards; }
const DailyRewardDayModel& GetDayRewardModel(int dayNumber) {
  return CyclicRow(DefaultSettings().dailyRewards, dayNumber);
}
Varrow::ItemTypeEnum GetExcellentItemType(int index) {
  return CyclicRow(DefaultSettings().dailyRewardExcellentItemType, index);
}
int GetDayStep() { return 2; }

}  // namespace BalanceKit::BalanceUtils::DailyReward

namespace BalanceKit::BalanceUtils::RookieLogin {

const RookieLoginDailyModel& GetDayRewardModel(int dayIndex) {
  return CyclicRow(DefaultSettings().rookieLogin, dayIndex);
}

}  // namespace BalanceKit::BalanceUtils::RookieLogin

namespace BalanceKit::BalanceUtils::Patrol {

IntResult MinDurationSeconds() { return IntResult::Set(DefaultSettings().patrol.minDurationSeconds); }
IntResult MaxDurationSeconds() { return IntResult::Set(DefaultSettings().patrol.maxDurationSeconds); }
IntResult QuickEarningCountPerDay() { return IntResult::Set(DefaultSettings().patrol.quickEarningCountPerDay); }
IntResult QuickEarningDurationSeconds() { return IntResult::Set(DefaultSettings().patrol.quickEarningDurationSeconds); }
IntResult QuickEarningEnergyCost() { return IntResult::Set(DefaultSettings().patrol.quickEarningEnergyCost); }

const PatrolRateModel& GetPatrolRate(int chapter) {
  // Compares the number with the chapter column as it is, without the step of one that ChestsOf
  // adds.
  return RowWithOrLast(DefaultSettings().patrol.patrolRates, &PatrolRateModel::chapter, chapter);
}

FloatResult GetCoinRewardRate(int chapter) { return FloatResult::Set(GetPatrolRate(chapter).coinRate); }
FloatResult GetExpRewardRate(int chapter) { return FloatResult::Set(GetPatrolRate(chapter).expRate); }
FloatResult GetDesignRewardRate(int chapter) { return FloatResult::Set(GetPatrolRate(chapter).designRate); }
FloatResult GetItemRewardRate(int chapter) { return FloatResult::Set(GetPatrolRate(chapter).itemRate); }

// Rates are per hour while the patrol durations above are in seconds, so 5400 seconds must come in
// as 1.5. Nothing is rounded: a rate of 0.5 then gives 0.75.
FloatResult GetCoinValue(int chapter, float hours) { return FloatResult::Set(GetPatrolRate(chapter).coinRate * hours); }
FloatResult GetExpValue(int chapter, float hours) { return FloatResult::Set(GetPatrolRate(chapter).expRate * hours); }
FloatResult GetDesignCountValue(int chapter, float hours) {
  return FloatResult::Set(GetPatrolRate(chapter).designRate * hours);
}
FloatResult GetItemCountValue(int chapter, float hours) {
  return FloatResult::Set(GetPatrolRate(chapter).itemRate * hours);
}

}  // namespace BalanceKit::BalanceUtils::Patrol

namespace BalanceKit::BalanceUtils::Energy {

IntResult MaxValue() { return IntResult::Set(DefaultSettings().energy.restoringMaxValue); }
IntResult RestoreSeconds() { return IntResult::Set(DefaultSettings().energy.restoreSeconds); }
IntResult CountByGem() { return IntResult::Set(DefaultSettings().energy.countByGem); }
IntResult CountByAd() { return IntResult::Set(DefaultSettings().energy.countByAd); }
ShortResult ChanceCountByAd() { return ShortResult::Set(DefaultSettings().energy.adDayChance); }
ShortResult ChanceCountByGem() {
  // One price for each purchase, so a longer price list also allows more purchases a day.
  return ShortResult::Set(static_cast<int16_t>(DefaultSettings().energy.dayGemCost.size()));
}

IntResult GetGemCost(int remainingPurchases) {
  const std::vector<short>& prices = DefaultSettings().energy.dayGemCost;
  // The purchases already made are the index of the next price. With three prices, 3 remaining
  // reads the first, 1 remaining reads the third, and 0 remaining gives 3, which is past the end
  // and returns -1. The absolute value keeps the index from going negative when more remain than
  // there are prices: 4 remaining reads the second.
  const ptrdiff_t made = std::abs(std::ssize(prices) - remainingPurchases);
  return IntResult::Set(made < std::ssize(prices) ? prices[made] : -1);
}

}  // namespace BalanceKit::BalanceUtils::Energy

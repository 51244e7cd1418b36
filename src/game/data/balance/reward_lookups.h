#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "game/data/balance/reward_models.h"
#include "game/framework/storage/result_boxes.h"

namespace Info {
struct Reward;
}

// A chest's index counts among the chests of its chapter.
namespace BalanceKit::BalanceUtils::Chapter {

std::vector<int> GetChapterChestRewardCheckPoints(int chapterIndex);           // seconds survived
Shared<Info::Reward> GetChapterChestReward(int chapterIndex, int chestIndex);  // none for a chapter without chests
const std::string& GetChapterChestText(int chapterIndex, int chestIndex);

}  // namespace BalanceKit::BalanceUtils::Chapter

// Days and indexes go round their tables.
namespace BalanceKit::BalanceUtils::DailyReward {

std::vector<int> GetChests();                                // the rows' ids, which are their positions
std::vector<DailyRewardChestModel>& GetChestRewardModels();  // writable, for `excellentItemType`
const DailyRewardDayModel& GetDayRewardModel(int dayNumber);
Varrow::ItemTypeEnum GetExcellentItemType(int index);
int GetDayStep();  // active days from one chest to the next

}  // namespace BalanceKit::BalanceUtils::DailyReward

namespace BalanceKit::BalanceUtils::RookieLogin {

const RookieLoginDailyModel& GetDayRewardModel(int dayIndex);  // goes round the table

}  // namespace BalanceKit::BalanceUtils::RookieLogin

namespace BalanceKit::BalanceUtils::Patrol {

IntResult MinDurationSeconds();
IntResult MaxDurationSeconds();
IntResult QuickEarningCountPerDay();
IntResult QuickEarningDurationSeconds();
IntResult QuickEarningEnergyCost();

const PatrolRateModel& GetPatrolRate(int chapter);  // the last row for a chapter without one
FloatResult GetCoinRewardRate(int chapter);
FloatResult GetExpRewardRate(int chapter);
FloatResult GetDesignRewardRate(int chapter);
FloatResult GetItemRewardRate(int chapter);

FloatResult GetCoinValue(int chapter, float hours);
FloatResult GetExpValue(int chapter, float hours);
FloatResult GetDesignCountValue(int chapter, float hours);
FloatResult GetItemCountValue(int chapter, float hours);

}  // namespace BalanceKit::BalanceUtils::Patrol

namespace BalanceKit::BalanceUtils::Energy {

IntResult MaxValue();  // up to which it restores by itself
IntResult RestoreSeconds();
IntResult CountByGem();
IntResult CountByAd();
// Purchases a day.
ShortResult ChanceCountByAd();
ShortResult ChanceCountByGem();
IntResult GetGemCost(int remainingPurchases);  // of the next one; -1 when none remains

}  // namespace BalanceKit::BalanceUtils::Energy

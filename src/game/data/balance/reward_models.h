#pragma once

#include <string>
#include <vector>

#include "game/data/items/item_enums.h"

class Fields;
class Problems;

// Rewards for progress and for coming back. Patrol coins are given in hours of patrol.
namespace BalanceKit {

struct ChapterChestModel {
  void Describe(Fields& fields);
  void Check(Problems& problems) const;

  int chapterNumber = 0;   // from 1
  int checkPointTime = 0;  // seconds survived
  int coinReward = 0;
  int gemReward = 0;
  int goldKeyReward = 0;
  int itemId1Reward = 0;  // 0 or less for none
  int itemId2Reward = 0;
  int randomItemReward = 0;
  int weaponDesignCardReward = 0;
  int armorDeisgnCardReward = 0;
  int necklaceDeisgnCardReward = 0;
  int beltDeisgnCardReward = 0;
  int glovesDeisgnCardReward = 0;
  int shoesDeisgnCardReward = 0;
  int randomDeisgnCardReward = 0;
  std::string text;
};

struct DailyRewardDayModel {
  void Describe(Fields& fields);

  int rewardGem = 0;
  int rewardPatrolCoin = 0;
  int rewardReviveToken = 0;
  int rewardGoldKey = 0;
};

struct DailyRewardChestModel {
  void Describe(Fields& fields);

  int rewardGem = 0;
  int rewardPatrolCoin = 0;
  int rewardReviveToken = 0;
  int rewardRandomExcellentItemCount = 0;
  Varrow::ItemTypeEnum excellentItemType = Varrow::ItemTypeEnum::Weapon;  // the daily-reward screen overwrites it
};

struct RookieLoginDailyModel {
  void Describe(Fields& fields);

  int rewardDesign = 0;
  int rewardGem = 0;
  int rewardCoin = 0;
  int rewardReviveToken = 0;
  int rewardSilverKey = 0;
  int rewardGoldKey = 0;
  int rewardEnergy = 0;
};

struct EnergyModel {
  void Describe(Fields& fields);

  int restoreSeconds = 60;  // for each point
  int restoringMaxValue = 30;
  short adDayChance = 3;
  short countByAd = 10;
  std::vector<short> dayGemCost;  // of the day's first purchase, its second, ...
  short countByGem = 20;
};

// Earnings for each hour of patrol.
struct PatrolRateModel {
  void Describe(Fields& fields);

  int chapter = 0;
  float coinRate = 0;
  float expRate = 0;
  float designRate = 0;
  float itemRate = 0;
};

struct PatrolModel {
  void Describe(Fields& fields);

  int minDurationSeconds = 600;
  int maxDurationSeconds = 86400;
  int quickEarningCountPerDay = 3;
  int quickEarningDurationSeconds = 18000;
  int quickEarningEnergyCost = 15;
  std::vector<PatrolRateModel> patrolRates;
};

}  // namespace BalanceKit

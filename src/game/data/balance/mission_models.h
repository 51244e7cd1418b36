#pragma once

#include <string>

#include "game/data/mission_type.h"

class Fields;
class Problems;

// A row's position is its id in the save file: append rows, and never reorder or remove one.
namespace BalanceKit {

struct MissionModel {
  void Describe(Fields& fields);
  void Check(Problems& problems) const;

  // The target as a number, or as the class's name for the missions that ask for an item class.
  std::string TargetValueString() const;

  Varrow::MissionType type = Varrow::MissionType::Login;
  std::string description;  // "{0}" stands for the target
  int targetValue = 0;
  int medalReward = 0;
};

struct AchievementModel : MissionModel {
  void Describe(Fields& fields);

  int rewardGem = 0;
};

struct ServerLaunchModel : MissionModel {
  void Describe(Fields& fields);

  int day = 0;  // from 1
  int rewardGem = 0;
};

struct DailiesMissionChestModel {
  void Describe(Fields& fields);

  int medalValueToOpen = 0;
  int rewardDesign = 0;
  int rewardGem = 0;
  int rewardPatrolCoin = 0;  // hours of patrol
  int rewardReviveToken = 0;
  int rewardSilverKey = 0;
};

struct WeekliesMissionChestModel {
  void Describe(Fields& fields);

  int medalValueToOpen = 0;
  int rewardDesign = 0;
  int rewardGem = 0;
  int rewardPatrolCoin = 0;  // hours of patrol
  int rewardReviveToken = 0;
  int rewardGoldKey = 0;
};

struct ServerLaunchMissionChestModel {
  void Describe(Fields& fields);

  int medalValueToOpen = 0;
  int rewardDesign = 0;
  int rewardGem = 0;
  int rewardGoldKey = 0;
  int rewardItemId = 0;
};

}  // namespace BalanceKit

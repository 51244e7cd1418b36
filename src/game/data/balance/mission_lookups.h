#pragma once

#include <vector>

#include "game/data/balance/mission_models.h"

// The lists of numbers are the ids of all rows, and an id is the row's index.

namespace BalanceKit::BalanceUtils::DailyMissions {

std::vector<int> GetChests();
const std::vector<DailiesMissionChestModel>& GetChestRewardModels();
std::vector<int> GetMissions();
const MissionModel& GetMissionByIndex(int index);

}  // namespace BalanceKit::BalanceUtils::DailyMissions

namespace BalanceKit::BalanceUtils::WeeklyMissions {

std::vector<int> GetChests();
const std::vector<WeekliesMissionChestModel>& GetChestRewardModels();
std::vector<int> GetMissions();
const MissionModel& GetMissionByIndex(int index);

}  // namespace BalanceKit::BalanceUtils::WeeklyMissions

namespace BalanceKit::BalanceUtils::Acheivments {

std::vector<int> GetAchievements();
const AchievementModel& GetAchievementByIndex(int index);

}  // namespace BalanceKit::BalanceUtils::Acheivments

namespace BalanceKit::BalanceUtils::ServerLaunch {

std::vector<int> GetChests();
const std::vector<ServerLaunchMissionChestModel>& GetChestRewardModels();
std::vector<int> GetMissions();
const ServerLaunchModel& GetMissionByIndex(int index);
std::vector<ServerLaunchModel> GetMissionsByDay(int day);

}  // namespace BalanceKit::BalanceUtils::ServerLaunch

/*
 * Reads the daily, weekly, achievement and launch tables out of DefaultSettings() on each call and
 * keeps nothing itself. A caller takes an id from one of the id lists and passes it to the
 * matching ByIndex function. Single rows and chest tables come back as references into the
 * settings, so they must not outlive those tables or a change of their size.
 */
#include "game/data/balance/mission_lookups.h"

#include "game/data/balance/balance_setting.h"
#include "game/data/balance/default_settings.h"
#include "game/data/balance/rows.h"

namespace BalanceKit::BalanceUtils::DailyMissions {

std::vector<int> GetChests() { return PositionsOf(GetChestRewardModels()); }
const std::vector<DailiesMissionChestModel>& GetChestRewardModels() { return DefaultSettings().dailiesChestRewards; }
std::vector<int> GetMissions() { return PositionsOf(DefaultSettings().dailiesMissions); }
// Throws std::out_of_range for an id without a row. A negative id throws too, as it turns into a
// huge unsigned index.
const MissionModel& GetMissionByIndex(int index) { return DefaultSettings().dailiesMissions.at(index); }

}  // namespace BalanceKit::BalanceUtils::DailyMissions

namespace BalanceKit::BalanceUtils::WeeklyMissions {

std::vector<int> GetChests() { return PositionsOf(GetChestRewardModels()); }
const std::vector<WeekliesMissionChestModel>& GetChestRewardModels() { return DefaultSettings().weekliesChestRewards; }
std::vector<int> GetMissions() { return PositionsOf(DefaultSettings().weekliesMissions); }
const MissionModel& GetMissionByIndex(int index) { return DefaultSettings().weekliesMissions.at(index); }

}  // namespace BalanceKit::BalanceUtils::WeeklyMissions

namespace BalanceKit::BalanceUtils::Acheivments {

std::vector<int> GetAchievements() { return PositionsOf(DefaultSettings().achievements); }
const AchievementModel& GetAchievementByIndex(int index) { return DefaultSettings().achievements.at(index); }

}  // namespace BalanceKit::BalanceUtils::Acheivments

namespace BalanceKit::BalanceUtils::ServerLaunch {

std::vector<int> GetChests() { return PositionsOf(GetChestRewardModels()); }
const std::vector<ServerLaunchMissionChestModel>& GetChestRewardModels() {
  return DefaultSettings().serverLaunchChestRewards;
}
std::vector<int> GetMissions() { return PositionsOf(DefaultSettings().serverLaunch); }
const ServerLaunchModel& GetMissionByIndex(int index) { return DefaultSettings().serverLaunch.at(index); }
// Returns copies, and a position in this list is not an id: if row 5 is the only one for day 2, it
// comes back at position 0, while GetMissionByIndex still knows it as 5.
std::vector<ServerLaunchModel> GetMissionsByDay(int day) {
  return RowsWith(DefaultSettings().serverLaunch, &ServerLaunchModel::day, day);
}

}  // namespace BalanceKit::BalanceUtils::ServerLaunch

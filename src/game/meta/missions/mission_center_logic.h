#pragma once

namespace Varrow {

class AchievementLogic;
class DailiesMissionLogic;
class DailyRewardLogic;
class WeekliesMissionLogic;

// Owns the trackers of the mission centre. They are made during loading and live for the run.
namespace MissionCenterLogic {

void OnInitialized();  // the start-up hook

// None until loading has made them.
DailiesMissionLogic* Dailies();
WeekliesMissionLogic* Weeklies();
AchievementLogic* Achievements();
DailyRewardLogic* DailyReward();

// The missions' marker; the daily reward has its own.
bool CanClaimAnyReward();

}  // namespace MissionCenterLogic
}  // namespace Varrow

/*
 * Binds the shared mission logic to three sets of profile lists and balance tables: dailies,
 * weeklies and achievements. Setup first fits the saved lists to the tables and then subscribes to
 * the game's events. Claiming a daily or weekly mission adds medals and may open chests, while an
 * achievement is only marked and reported. Dailies reset on the day's first login, weeklies when
 * Setup finds their timer run out.
 */
#include "game/meta/missions/mission_trackers.h"

#include <algorithm>

#include "engine/core/date_time.h"
#include "game/data/app_events.h"
#include "game/data/app_ids.h"
#include "game/data/balance/mission_lookups.h"
#include "game/framework/runtime/timer.h"
#include "game/profile/profile.h"

namespace Varrow {
namespace {

namespace Dailies = BalanceKit::BalanceUtils::DailyMissions;
namespace Weeklies = BalanceKit::BalanceUtils::WeeklyMissions;
namespace Achievements = BalanceKit::BalanceUtils::Acheivments;
using Zyl::Analytics::Design::MissionCatergory;

int Count(const auto& rows) { return static_cast<int>(rows.size()); }

void MarkClaimed(MissionList& list, int id) {
  // Looks the entry up again by id, since the caller holds only a const model and the list's own
  // entry must change.
  const Shared<MissionProfileModel> mission = MissionLogicBase::FindMission(list, id);
  if (!mission) throw std::out_of_range("no such mission");
  mission->rewardState = RewardState::Claimed;
}

}  // namespace

// Both kinds of medal missions.

void MedalMissionLogic::LoadFromBalanceKitToProfile() {
  *Chests() = FreshChests(ChestRows());
  *Missions() = FreshMissions(MissionRows());
}

// Has to run before the handlers are subscribed: they look rows up by mission id, and the chest
// thresholds go by position in the list.
void MedalMissionLogic::MatchTables() {
  MatchChests(*Chests(), ChestRows());
  MatchMissions(*Missions(), MissionRows());
}

void MedalMissionLogic::RewardClaimed(const BalanceKit::MissionModel& model, const MissionProfileModel& profileModel) {
  // The medals are added before the chests are checked, so a reward counts towards its own chest:
  // with 30 medals, a reward of 20 opens a chest at 50.
  SetMedal(Medal() + model.medalReward);
  MarkClaimed(*Missions(), profileModel.id);
  Zyl::Analytics::Design::Mission(Category(), model.type, model.TargetValueString());
  OpenChestsFor(Medal(), [this](int row) { return ChestThreshold(row); });
}

void MedalMissionLogic::ResetData() {
  // The medals go back to zero together with the chests; a leftover total would open the chests
  // again at the next claim.
  SetMedal(0);
  MissionLogicBase::ResetData();
}

// Dailies.

int DailiesMissionLogic::TimerId() const { return App::TimerIds::Daily; }
MissionList* DailiesMissionLogic::Missions() const { return &Profile::DailiesMissions(); }
ChestList* DailiesMissionLogic::Chests() const { return &Profile::DailiesChests(); }

void DailiesMissionLogic::Setup() {
  MatchTables();
  RegisterToApp();
}

void DailiesMissionLogic::RegisterToApp() {
  // Must be subscribed before the base class adds its Login handler to the same event. The other
  // way round, the reset would wipe the login just counted.
  App::Events::OnFirstLoginPerDay.Subscribe([this] { ResetData(); });
  MissionLogicBase::RegisterToApp();
}

const BalanceKit::MissionModel* DailiesMissionLogic::GetMissionModelByIndex(int index) const {
  // Points into the balance table, which keeps ownership of the row.
  return &Dailies::GetMissionByIndex(index);
}

int DailiesMissionLogic::Medal() const { return Profile::DailiesMedal().value; }
void DailiesMissionLogic::SetMedal(int medal) const { Profile::SetDailiesMedal(IntResult::Set(medal)); }
int DailiesMissionLogic::MissionRows() const { return Count(Dailies::GetMissions()); }
int DailiesMissionLogic::ChestRows() const { return Count(Dailies::GetChestRewardModels()); }
int DailiesMissionLogic::ChestThreshold(int row) const {
  // A row beyond the table throws, as at() checks the index.
  return Dailies::GetChestRewardModels().at(row).medalValueToOpen;
}
MissionCatergory DailiesMissionLogic::Category() const { return MissionCatergory::Dailies; }

// Weeklies.

int WeekliesMissionLogic::TimerId() const { return App::TimerIds::MissionsWeeklies; }
MissionList* WeekliesMissionLogic::Missions() const { return &Profile::WeekliesMissions(); }
ChestList* WeekliesMissionLogic::Chests() const { return &Profile::WeekliesChests(); }

void WeekliesMissionLogic::Setup() {
  MatchTables();
  // A first run sets the real week, rather than a timer of the seconds since start-up that the next run would find
  // overdue.
  if (!Quorvel::Timer::Exist(TimerId())) StartWeek();
  // On a first run StartWeek has just set between 518401 and 604800 seconds, so neither branch
  // below applies.
  const int remaining = RemainTime();
  if (remaining <= 0) {
    // Calls the override in this class, which also starts the next week's timer.
    ResetData();
  } else if (remaining > kWeekSeconds) {
    StartWeek();  // the clock went back: the week ends no later than a week from now, and keeps its progress
  }
  // Subscribed after the reset, so that events count towards the new week.
  MissionLogicBase::RegisterToApp();
}

void WeekliesMissionLogic::StartWeek() {
  const int sinceMidnight = static_cast<int>(Calendar::Now().TimeOfDay().TotalSeconds());
  // At 18:00 this is 604800 - 64800 = 540000 seconds, or six days and six hours, which ends at a
  // midnight. The result is never above kWeekSeconds, so Setup can take a longer remainder as a
  // sign that the clock was moved.
  Quorvel::Timer::Set(App::TimerIds::MissionsWeeklies, static_cast<float>(kWeekSeconds - sinceMidnight));
}

void WeekliesMissionLogic::ResetData() {
  StartWeek();
  MedalMissionLogic::ResetData();
}

const BalanceKit::MissionModel* WeekliesMissionLogic::GetMissionModelByIndex(int index) const {
  return &Weeklies::GetMissionByIndex(index);
}

int WeekliesMissionLogic::Medal() const { return Profile::WeekliesMedal().value; }
void WeekliesMissionLogic::SetMedal(int medal) const { Profile::SetWeekliesMedal(IntResult::Set(medal)); }
int WeekliesMissionLogic::MissionRows() const { return Count(Weeklies::GetMissions()); }
int WeekliesMissionLogic::ChestRows() const { return Count(Weeklies::GetChestRewardModels()); }
int WeekliesMissionLogic::ChestThreshold(int row) const {
  return Weeklies::GetChestRewardModels().at(row).medalValueToOpen;
}
MissionCatergory WeekliesMissionLogic::Category() const { return MissionCatergory::Weeklies; }

// Achievements.

bool AchievementLogic::CanClaimAnyReward() const {
  // Reads the entries without a null test; MatchMissions has dropped empty ones during Setup.
  return std::ranges::any_of(*Missions(),
                             [](const auto& entry) { return entry->rewardState == RewardState::ReadyToClaim; });
}

int AchievementLogic::TimerId() const { return App::TimerIds::MissionsAcheivments; }
MissionList* AchievementLogic::Missions() const { return &Profile::Achievements(); }

void AchievementLogic::LoadFromBalanceKitToProfile() {
  *Missions() = FreshMissions(Count(Achievements::GetAchievements()));
}

void AchievementLogic::Setup() {
  MatchMissions(*Missions(), Count(Achievements::GetAchievements()));
  RegisterToApp();
}

void AchievementLogic::RewardClaimed(const BalanceKit::MissionModel& model, const MissionProfileModel& profileModel) {
  MarkClaimed(*Missions(), profileModel.id);
  Zyl::Analytics::Design::Mission(MissionCatergory::Achievements, model.type, model.TargetValueString());
}

void AchievementLogic::ResetData() {
  // Setup neither calls this nor subscribes it to an event, so achievements keep their progress
  // from day to day.
  for (const auto& mission : *Missions()) {
    mission->value = 0;
    mission->rewardState = RewardState::NotReady;
  }
}

const BalanceKit::MissionModel* AchievementLogic::GetMissionModelByIndex(int index) const {
  return &Achievements::GetAchievementByIndex(index);
}

}  // namespace Varrow

/*
 * Runs the launch missions and their medal chests on lists that live in the profile. Setup hands
 * both lists to the matching helpers with the row counts of the balance tables, then subscribes
 * and works out the current day. A claim goes through RewardClaimed, which books the medals, marks
 * the mission, opens chests and pays the gems. Each entry finds its balance row by id, and that
 * row holds the day and the gem reward.
 */
#include "game/meta/events/server_launch_logic.h"

#include <algorithm>
#include <stdexcept>

#include "game/data/app_events.h"
#include "game/data/balance/mission_lookups.h"
#include "game/profile/profile.h"
#include "game/services/logic/analytics.h"
#include "game/ui/counters/resource_counters.h"

namespace Varrow {
namespace {

namespace Balance = BalanceKit::BalanceUtils::ServerLaunch;

int MissionRows() { return static_cast<int>(Balance::GetMissions().size()); }
int ChestRows() { return static_cast<int>(Balance::GetChestRewardModels().size()); }

}  // namespace

bool ServerLaunchLogic::CanClaimAnyReward() const {
  const auto ready = [](const auto& entry) { return entry->rewardState == RewardState::ReadyToClaim; };
  if (std::ranges::any_of(*Chests(), ready)) return true;
  // A finished mission counts only once its day has come: on day 3, a ready mission of day 5 is
  // passed over. Chests have no day, so they are tested on their state alone.
  return std::ranges::any_of(*Missions(),
                             [&](const auto& entry) { return ready(entry) && Row(entry->id).day <= currentDay; });
}

int ServerLaunchLogic::TimerId() const { throw std::logic_error("the server launch has no timer: use RemainSeconds"); }
MissionList* ServerLaunchLogic::Missions() const { return &Profile::ServerLaunch().missions; }
ChestList* ServerLaunchLogic::Chests() const { return &Profile::ServerLaunch().chests; }

void ServerLaunchLogic::LoadFromBalanceKitToProfile() {
  *Chests() = FreshChests(ChestRows());
  *Missions() = FreshMissions(MissionRows());
}

void ServerLaunchLogic::Setup() {
  MatchChests(*Chests(), ChestRows());
  MatchMissions(*Missions(), MissionRows());
  RegisterToApp();
  const int days = Profile::TotalDay().value;
  // Later days all count as day 7, which leaves the missions of the whole week open to claims.
  currentDay = std::min(days, 7);
}

void ServerLaunchLogic::RewardClaimed(const BalanceKit::MissionModel& model, const MissionProfileModel& profileModel) {
  // The row by the entry's id, since the model may be a plain mission's part of it.
  const BalanceKit::ServerLaunchModel& row = Row(profileModel.id);
  ServerLaunchProfileModel& record = Profile::ServerLaunch();
  record.medal += model.medalReward;
  // The entry passed in is const, so the stored one is looked up by its id and changed.
  const Shared<MissionProfileModel> mission = FindMission(*Missions(), profileModel.id);
  if (!mission) throw std::out_of_range("no such mission");
  mission->rewardState = RewardState::Claimed;
  Zyl::Analytics::Design::Mission(Zyl::Analytics::Design::MissionCatergory::ServerLaunch, model.type,
                                  model.TargetValueString());
  // Has to follow the medal addition, so that this claim's own medals count: with 45 medals and a
  // reward of 10, chests are opened for 55.
  OpenChestsFor(record.medal,
                [](int i) { return Balance::GetChestRewardModels().at(static_cast<size_t>(i)).medalValueToOpen; });
  UiServerLaunchMedalPresenter::Add(model.medalReward);
  Profile::Resources::EarnGems(row.rewardGem, Zyl::Analytics::Place::reward, "serverLaunch");
  UiGemsPresenter::Add(row.rewardGem);
}

void ServerLaunchLogic::ChestRewardClaimed(const ChestRewardProfileModel& profileModel) {
  MissionLogicBase::ChestRewardClaimed(profileModel);
}

// Hands out only the MissionModel part of the row, which lacks the gem reward; RewardClaimed
// therefore fetches the full row again.
const BalanceKit::MissionModel* ServerLaunchLogic::GetMissionModelByIndex(int index) const { return &Row(index); }

// Looks at exactly one day and does not compare it with currentDay, so it can be true for a day
// that is still to come.
bool ServerLaunchLogic::CanCalimAnyRewardAtDay(int day) const {
  return std::ranges::any_of(*Missions(), [&](const auto& entry) {
    return entry->rewardState == RewardState::ReadyToClaim && Row(entry->id).day == day;
  });
}

const BalanceKit::ServerLaunchModel& ServerLaunchLogic::Row(int id) const { return Balance::GetMissionByIndex(id); }

}  // namespace Varrow

/*
 * Keeps the daily reward's ready flag and its chests in the profile up to date. Setup fits the
 * saved chests to the balance table and subscribes to the day's first login. That event raises the
 * flag and works out which chests are open, and DayRewardClaimd lowers the flag again.
 */
#include "game/meta/missions/daily_reward_logic.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/data/app_events.h"
#include "game/data/app_ids.h"
#include "game/data/balance/reward_lookups.h"
#include "game/profile/profile.h"
#include "game/services/logic/analytics.h"

namespace Varrow {
namespace {

namespace Balance = BalanceKit::BalanceUtils::DailyReward;

constexpr int kCycleDays = 10;

int ChestRows() { return static_cast<int>(Balance::GetChestRewardModels().size()); }

}  // namespace

bool DailyRewardLogic::CanClaimAnyReward() const {
  return Profile::DailyRewardReady().value || MissionLogicBase::CanClaimAnyReward();
}

int DailyRewardLogic::TimerId() const { return App::TimerIds::Daily; }
ChestList* DailyRewardLogic::Chests() const { return &Profile::DailyRewardChests(); }

void DailyRewardLogic::LoadFromBalanceKitToProfile() { *Chests() = FreshChests(ChestRows()); }

void DailyRewardLogic::Setup() {
  MatchChests(*Chests(), ChestRows());
  Log::Info("[Daily]: Daily Reward LoadCompleted");
  RegisterToApp();
}

void DailyRewardLogic::ResetData() {
  for (const auto& chest : *Chests()) chest->rewardState = RewardState::NotReady;
}

void DailyRewardLogic::RegisterToApp() {
  App::Events::OnFirstLoginPerDay.Subscribe([this] { OnNewDay(); });
}

void DailyRewardLogic::OnNewDay() {
  Log::Info("[Daily]: DailyReward");
  const int day = Profile::ActiveDayCount().value;
  // Days 1, 11 and 21 begin a cycle. The reset has to precede the loop below, which skips claimed
  // chests and would leave them claimed.
  if (day % kCycleDays == 1) ResetData();
  Profile::SetDailyRewardReady(BoolResult::Set(true));
  // Integer division gives the last day before the cycle: day 10 gives 0, day 16 gives 10. With a
  // step of 2, the third chest then opens on day 10 + 3 * 2 = 16.
  const int base = (day - 1) / kCycleDays * kCycleDays;
  int k = 0;
  for (const auto& chest : *Chests()) {
    ++k;
    if (chest->rewardState == RewardState::Claimed) continue;
    chest->rewardState = day >= base + k * Balance::GetDayStep() ? RewardState::ReadyToClaim : RewardState::NotReady;
  }
}

void DailyRewardLogic::DayRewardClaimd() {
  Profile::SetDailyRewardReady(BoolResult::Set(false));
  Zyl::Analytics::Design::DailyReward(Zyl::Analytics::Design::DailyRewardCatergory::Daily,
                                      Profile::ActiveDayCount().value);
}

}  // namespace Varrow

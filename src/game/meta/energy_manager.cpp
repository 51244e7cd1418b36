/*
 * Once loading completes, a component on its own node calls CalculateEnergy about once a second.
 * That reads the countdown, pays in one go for all the periods that have ended, and restarts the
 * timer with what is left of the running one. The timer and the energy live outside this code, so
 * a long gap between two calls is made up by the next.
 */
#include "game/meta/energy_manager.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "game/data/app_ids.h"
#include "game/data/balance/reward_lookups.h"
#include "game/framework/runtime/loader.h"
#include "game/framework/runtime/timer.h"
#include "game/profile/profile.h"
#include "game/ui/counters/resource_counters.h"

namespace Varrow::EnergyManager {
namespace {

using App::TimerIds::EnergyRestore;
using Quorvel::Timer;
namespace Balance = BalanceKit::BalanceUtils::Energy;

class Ticker final : public Component {
  static constexpr float kRefreshTime = 1;

  void OnUpdate() override {
    refreshTimer += Time::Delta();
    if (refreshTimer <= kRefreshTime) return;
    refreshTimer = 0;
    CalculateEnergy();
  }

  float refreshTimer = kRefreshTime;  // due in the first frame
};

// Answers the seconds left of the period that is running now.
int EarnOverdue(int64_t overdue, int period) {
  // The extra one is the period whose end made the timer overdue. With a period of 600 and 1300
  // seconds overdue, due is 2 + 1 = 3 and 600 * 3 - 1300 = 500 seconds are left. The period must
  // not be zero.
  const int64_t due = overdue / period + 1;
  const int64_t room = int64_t{Balance::MaxValue().value} - Profile::Energy().value;
  Profile::Resources::EarnEnergy(static_cast<int>(std::min(due, room)), Zyl::Analytics::Place::reward, "energyTimer");
  UiEnergyPresenter::RefreshPresenter();
  return static_cast<int>(period * due - overdue);
}

}  // namespace

void OnInitialize() {
  Quorvel::Loader::OnLoadCompleted().Subscribe([] { Node::Create("EnergyManager")->Add<Ticker>(); });
}

bool HasMaxEnergy() { return Profile::Energy().value >= Balance::MaxValue().value; }

void CalculateEnergy() {
  if (HasMaxEnergy()) return RemoveTimer();
  const int period = Balance::RestoreSeconds().value;
  // Tested before the remaining time is read, because reading starts a missing timer.
  if (!TimerExist()) return SetTimer(period);
  const int64_t remaining = TimerRemainSeconds().value;
  if (remaining >= 0) return;

  const int left = EarnOverdue(-remaining, period);
  // The points just earned may have filled the energy, and then no timer may stay.
  if (HasMaxEnergy()) return RemoveTimer();
  SetTimer(left);
}

bool TimerExist() { return Timer::Exist(EnergyRestore); }

IntResult TimerRemainSeconds() {
  return IntResult::Set(Timer::GetRemainSeconds(EnergyRestore, static_cast<float>(Balance::RestoreSeconds().value)));
}

void SetTimer(int duration) { Timer::Set(EnergyRestore, static_cast<float>(duration)); }

void RemoveTimer() { Timer::Remove(EnergyRestore); }

}  // namespace Varrow::EnergyManager

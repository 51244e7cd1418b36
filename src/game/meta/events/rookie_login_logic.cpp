/*
 * Computes the window that both start-of-life events share, and moves the login rewards through
 * their states. Setup subscribes UdpateData to the first login of a day, which turns NotReady into
 * ReadyToClaim; DayRewardClaimd then sets Claimed. The states live in the profile and the object
 * holds none itself.
 */
#include "game/meta/events/rookie_login_logic.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/data/app_events.h"
#include "game/data/app_ids.h"
#include "game/framework/runtime/timer.h"
#include "game/profile/profile.h"
#include "game/services/logic/analytics.h"

namespace Varrow {

DateTime EventWindow::Start() {
  const DateTimeProfileModel& first = Profile::FirstSessionDateTime();
  // Parts that form no valid date are not used to build one; the model's own conversion answers
  // instead.
  if (!DateTime::IsValid(first.year, first.month, first.day, first.hour, first.minute, first.second)) {
    return first.DateTime();
  }
  return {first.year, first.month, first.day, first.hour, first.minute, first.second};
}

double EventWindow::RemainSeconds() {
  const double remaining = kSeconds - (Calendar::Now() - Start()).TotalSeconds();
  return remaining < 0 ? -1 : remaining;
}

RewardState RookieLoginLogic::GetRewardState(int dayIndex) {
  // In C++ the remainder keeps the sign of the dividend, so 7 is added and the remainder taken
  // again: -1 becomes 6, and 7 becomes 0.
  const int day = ((dayIndex % kDays) + kDays) % kDays;
  return Profile::RookieLogin().rewardStates.at(static_cast<size_t>(day));
}

void RookieLoginLogic::Setup() {
  Log::Info("[Daily]: RookieLoginLogic LoadCompleted");
  RegisterToApp();
}

void RookieLoginLogic::RegisterToApp() {
  // The subscription captures this, so the object has to outlive it.
  App::Events::OnFirstLoginPerDay.Subscribe([this] { UdpateData(); });
}

void RookieLoginLogic::UdpateData() {
  Log::Info("[Daily]: RookieLoginLogic Update Data");
  const int days = Profile::TotalDay().value;
  if (days < 1) return;
  auto& states = Profile::RookieLogin().rewardStates;
  // Opens every day up to now, not just today's, so a missed login loses nothing: a total of 3
  // opens indexes 0 to 2. Days already claimed keep their state.
  for (int i = 0; i < std::min(days, kDays); ++i) {
    if (states[static_cast<size_t>(i)] == RewardState::NotReady)
      states[static_cast<size_t>(i)] = RewardState::ReadyToClaim;
  }
}

void RookieLoginLogic::DayRewardClaimd(int dayIndex) {
  Profile::RookieLogin().rewardStates.at(static_cast<size_t>(dayIndex)) = RewardState::Claimed;
  Zyl::Analytics::Design::DailyReward(Zyl::Analytics::Design::DailyRewardCatergory::RookieLogin, dayIndex + 1);
}

float RookieLoginLogic::RemainSecondsToNextDay() const {
  return static_cast<float>(Quorvel::Timer::GetRemainSeconds(App::TimerIds::Daily, App::TimerIds::DailyDuration));
}

bool RookieLoginLogic::CanClaimAnyReward() const {
  return std::ranges::any_of(Profile::RookieLogin().rewardStates,
                             [](RewardState state) { return state == RewardState::ReadyToClaim; });
}

}  // namespace Varrow

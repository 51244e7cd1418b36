#pragma once

#include "game/meta/events/event_property.h"
#include "game/profile/reward_state.h"

namespace Varrow {

// A login reward for each of the first seven days. The popup grants it.
class RookieLoginLogic final : public IEventProperty {
 public:
  static constexpr int kDays = 7;

  static RewardState GetRewardState(int dayIndex);  // the index goes round the week

  void Setup();
  void RegisterToApp();
  void UdpateData();                   // opens the days that have come
  void DayRewardClaimd(int dayIndex);  // throws outside 0 to 6
  float RemainSecondsToNextDay() const;

  bool CanClaimAnyReward() const override;
  double Duration() const override { return EventWindow::kSeconds; }
  DateTime StartDateTime() const override { return EventWindow::Start(); }
  double RemainSeconds() const override { return EventWindow::RemainSeconds(); }
};

}  // namespace Varrow

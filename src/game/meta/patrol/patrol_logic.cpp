/*
 * Turns elapsed time into amounts that are added to the profile's patrol record, using one timer
 * for the time since the last claim and another for the time since the last payment. During play,
 * Ticker pays a fixed slice whenever enough seconds have built up; after loading, the absence is
 * paid as far as the patrol still had room. Reward lists are built from the record, or from a
 * fixed duration for quick earnings. PatrolClaimed empties the record, so a caller must build its
 * list before calling it.
 */
#include "game/meta/patrol/patrol_logic.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "game/data/app_events.h"
#include "game/data/app_ids.h"
#include "game/data/balance/item_lookups.h"
#include "game/data/balance/reward_lookups.h"
#include "game/data/items/item_config.h"
#include "game/framework/ext/task_ex.h"
#include "game/framework/runtime/loader.h"
#include "game/framework/runtime/timer.h"
#include "game/profile/profile.h"

namespace Varrow::PatrolLogic {
namespace {

namespace Balance = BalanceKit::BalanceUtils::Patrol;
using App::TimerIds::PatrolClaimDuration;
using App::TimerIds::PatrolLoggedOut;  // runs from the last moment that has been paid for
using Quorvel::Timer;

constexpr std::string_view kLogName = "[Patrol] ";
constexpr int kQuickEarningsByEnergy = 3;
constexpr int kQuickEarningsByAd = 1;

int MinDuration() { return Balance::MinDurationSeconds().value; }
int MaxDuration() { return Balance::MaxDurationSeconds().value; }

// Both timers get the full length, even the one for the absence, because elapsed time is found by
// subtracting what remains from MaxDuration.
void Restart(int timerId) { Timer::Set(timerId, static_cast<float>(MaxDuration())); }

// A timer whose start lies ahead, because the clock was set back, starts over.
int Remaining(int timerId) {
  const int remaining = Timer::GetRemainSeconds(timerId, static_cast<float>(MaxDuration()));
  if (remaining > MaxDuration()) Restart(timerId);
  // Capped above only: a negative result tells how long ago the timer ran out, which
  // PayableSecondsAway needs.
  return std::min(remaining, MaxDuration());
}

// Stops at the maximum: with a maximum of 1000 and -200 remaining, it gives 1000 and not 1200.
int Passed(int timerId) { return MaxDuration() - std::max(0, Remaining(timerId)); }

// The part of the absence during which the patrol still had room.
int PayableSecondsAway() {
  // Say the maximum is 1000 and the player left with 400 to go until full. After 700 seconds the
  // claim timer stands at -300, so away is 700, overdue is 300 and 400 are paid. If the patrol was
  // already full on leaving, overdue exceeds away and the clamp gives 0. The 64-bit arithmetic
  // keeps a far negative remainder from overflowing.
  const int64_t away = int64_t{MaxDuration()} - Remaining(PatrolLoggedOut);
  const int64_t overdue = std::max<int64_t>(0, -int64_t{Remaining(PatrolClaimDuration)});
  return static_cast<int>(std::clamp<int64_t>(away - overdue, 0, MaxDuration()));
}

// Only a claim restarts a full patrol, and an empty one cannot be claimed.
void RestartIfFullAndEmpty() {
  if (IsFull() && !Profile::Patrol().AnyReward()) Restart(PatrolClaimDuration);
}

// The head chapter is read at the time of the call, so a whole absence is priced at a single rate.
PatrolProfileModel EarningsOf(int seconds) {
  const int chapter = Profile::HeadChapter().value;
  const float hours = SecondsToHours(seconds).value;
  PatrolProfileModel earned;
  earned.coin = Balance::GetCoinValue(chapter, hours).value;
  earned.exp = Balance::GetExpValue(chapter, hours).value;
  earned.designCount = Balance::GetDesignCountValue(chapter, hours).value;
  earned.itemCount = Balance::GetItemCountValue(chapter, hours).value;
  return earned;
}

// Changes the profile's own record through a reference, but does not save it.
void Accrue(const PatrolProfileModel& earned) {
  PatrolProfileModel& record = Profile::Patrol();
  record.coin += earned.coin;
  record.exp += earned.exp;
  record.designCount += earned.designCount;
  record.itemCount += earned.itemCount;
  Log::Info("{}\n{}", kLogName, record.ToString());
}

// Rounding waits until here so that fractions can add up in the record: four slices of 0.4 make
// 1.6 and are listed as 2, where rounding each slice would give 0. The builder is a parameter so
// that a preview and a real list round alike.
RewardList ListOf(const PatrolProfileModel& amounts, RewardList (*build)(int, int, int, int)) {
  using Math::RoundToInt;
  return build(RoundToInt(amounts.coin), RoundToInt(amounts.exp), RoundToInt(amounts.designCount),
               RoundToInt(amounts.itemCount));
}

PatrolProfileModel QuickEarnings() { return EarningsOf(Balance::QuickEarningDurationSeconds().value); }

class Ticker final : public Component {
 public:
  static inline float timer = 0;  // scaled seconds of play since the last slice

 private:
  void OnUpdate() override {
    timer += Time::Delta();
    if (timer <= static_cast<float>(MinDuration())) return;
    // The excess is dropped, so one long frame pays one slice at most.
    timer = 0;
    CalculateInAppReward();
  }

  // Moves the start of the absence to the quit, so that play in an unfinished slice is not paid as
  // time away.
  void OnApplicationQuit() override { Restart(PatrolLoggedOut); }
};

Task<> ListenForNewDay() {
  // The counts are set, not added to, so unused quick earnings do not carry over: 2 left yesterday
  // become 3 today.
  App::Events::OnFirstLoginPerDay.Subscribe([] {
    SetQuickEarning_RemainCountByEnergy(kQuickEarningsByEnergy);
    SetQuickEarning_RemainCountByAd(kQuickEarningsByAd);
  });
  return Quorvel::TaskEx::Yield();
}

}  // namespace

void OnInitialized() {
  Profile::OnFirstSession.Subscribe([] {
    Restart(PatrolLoggedOut);
    Restart(PatrolClaimDuration);
  });
  Quorvel::Loader::AddPostloadAction(300, ListenForNewDay);
  Quorvel::Loader::OnLoadCompleted().Subscribe([] {
    // Ticker must first gather a slice of play, so the absence is settled before it can pay or
    // restart the timer that measures it.
    Node::Create("PatrolLogic")->Add<Ticker>();
    CalculateOutAppReward();
  });
}

IntResult LastClaimedPassedSeconds() { return Passed(PatrolClaimDuration); }
IntResult LoggedOutPassedSeconds() { return Passed(PatrolLoggedOut); }
IntResult RemainTimeToMaxDuration() { return Remaining(PatrolClaimDuration); }
// With a minimum of 600, 450 seconds passed leave 150; from 600 on it stays at 0, the value that
// CanClaim tests for.
IntResult RemainSecondsToClaim() { return std::max(0, MinDuration() - LastClaimedPassedSeconds().value); }
bool IsFull() { return LastClaimedPassedSeconds().value >= MaxDuration(); }
bool CanClaim() { return RemainSecondsToClaim().value == 0 && Profile::Patrol().AnyReward(); }

// Despite the field's name, it holds what is left: a new day sets it and each quick claim takes
// one off.
IntResult QuickEarning_RemainCountByEnergy() { return Profile::Patrol().quickEarningClaimedCountByEnergy; }
IntResult QuickEarning_RemainCountByAd() { return Profile::Patrol().quickEarningClaimedCountByAd; }
void SetQuickEarning_RemainCountByEnergy(int count) { Profile::Patrol().quickEarningClaimedCountByEnergy = count; }
void SetQuickEarning_RemainCountByAd(int count) { Profile::Patrol().quickEarningClaimedCountByAd = count; }

// The cast comes before the division to keep the fraction: 5400 seconds give 1.5 hours, not 1.
FloatResult SecondsToHours(int seconds) { return static_cast<float>(seconds) / 3600; }

// Pays a whole slice at every call without checking how much time has passed, so call it once per
// slice.
void CalculateInAppReward() {
  Log::Info("{}LastClaimedPassedSeconds {}", kLogName, LastClaimedPassedSeconds().value);
  if (IsFull()) {
    Log::Info("{}CalculateInAppReward... Canceled.", kLogName);
  } else {
    Log::Info("{}CalculateInAppReward... In-Time: {}", kLogName, MinDuration());
    PatrolProfileModel earned = EarningsOf(MinDuration());
    earned.designCount = earned.itemCount = 0;
    Accrue(earned);
  }
  RestartIfFullAndEmpty();
  // Done even when the patrol was full, so that time spent playing never counts as absence later.
  Restart(PatrolLoggedOut);
}

// A second call right after the first finds the absence timer restarted and has next to nothing to
// pay.
void CalculateOutAppReward() {
  const int seconds = PayableSecondsAway();
  if (seconds == 0 && IsFull()) {
    Log::Info("{}CalculateOutAppReward... Canceled.", kLogName);
  } else {
    Log::Info("{}CalculateOutAppReward... Out-Time: {}", kLogName, seconds);
    Accrue(EarningsOf(seconds));
  }
  Profile::Save();  // first: once the timer restarts, nothing else remembers the absence
  Restart(PatrolLoggedOut);
  RestartIfFullAndEmpty();
}

void PatrolClaimed() {
  // Play gathered before the claim must not count towards the first slice of the new patrol.
  Ticker::timer = 0;
  Restart(PatrolClaimDuration);
  Restart(PatrolLoggedOut);
  // Comes before the event, so that listeners already find the record empty.
  Profile::Patrol().ResetRewards();
  App::Events::Patrol::OnPatrolClaimed.RaiseGuarded();
}

// Needs at least one left, since the count goes down without a lower bound.
void QuickEarningPatrolClaimedByAd() {
  --Profile::Patrol().quickEarningClaimedCountByAd;
  App::Events::Patrol::OnQuickPatrolClaimed.RaiseGuarded();
}

void QuickEarningPatrolClaimedByEnergy() {
  --Profile::Patrol().quickEarningClaimedCountByEnergy;
  App::Events::Patrol::OnQuickPatrolClaimed.RaiseGuarded();
}

RewardList GetPatrolRewardPreviews() { return ListOf(Profile::Patrol(), GetCustomPatrolRewardsPreview); }
RewardList GetPatrolRewards() { return ListOf(Profile::Patrol(), GetCustomPatrolRewards); }
RewardList GetQuickEarningPatrolRewardPreviews() { return ListOf(QuickEarnings(), GetCustomPatrolRewardsPreview); }
RewardList GetQuickEarningPatrolRewards() { return ListOf(QuickEarnings(), GetCustomPatrolRewards); }

RewardList GetCustomPatrolRewardsPreview(int coinReward, int expReward, int designCountReward, int itemCountReward) {
  RewardList rewards;
  if (coinReward > 0) rewards.push_back(RewardInfo::CreateCoinReward(coinReward));
  if (expReward > 0) rewards.push_back(RewardInfo::CreateExpReward(expReward));
  if (designCountReward > 0) rewards.push_back(RewardInfo::CreateRandomDesignCard(designCountReward));
  if (itemCountReward > 0) {
    rewards.push_back(RewardInfo::CreateRandomItem(itemCountReward, ItemClassEnum::Common, ItemTypeEnum::None));
  }
  return rewards;
}

RewardList GetCustomPatrolRewards(int coinReward, int expReward, int designCountReward, int itemCountReward) {
  namespace Items = BalanceKit::BalanceUtils::Items;
  // Coins and experience are the same in both lists; the zeros leave out the tiles that are only
  // shown, and real cards and items are drawn for them below.
  RewardList rewards = GetCustomPatrolRewardsPreview(coinReward, expReward, 0, 0);
  for (const BalanceKit::DesignCardModel& cards : Items::GetRandomDesignCards(designCountReward)) {
    rewards.push_back(RewardInfo::CreateDesignCard(cards.count, cards.type));
  }
  if (itemCountReward <= 0) return rewards;
  for (const auto& item : Items::GetRandomItemConfigs(ItemClassEnum::Common, ItemTypeEnum::None, itemCountReward)) {
    rewards.push_back(RewardInfo::CreateItem(item->Id()));
  }
  return rewards;
}

}  // namespace Varrow::PatrolLogic

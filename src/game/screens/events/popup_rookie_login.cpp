/*
 * Shows the rookie login rewards day by day and lets the player claim them. The popup hands each
 * day item its index, rewards and a claim callback, and the item picks its panel from the reward
 * state. A claim travels from the item's button to the popup, which opens the reward popup,
 * records the claim and rebuilds all days. Two kinds of countdown run beside this: one in the item
 * that waits for the next day, and one in the popup for the whole event.
 */
#include "game/screens/events/popup_rookie_login.h"

#include "engine/canvas/button.h"
#include "game/data/balance/item_lookups.h"
#include "game/data/balance/reward_lookups.h"
#include "game/data/helpers/countdown_text.h"
#include "game/framework/localization/local_text.h"
#include "game/framework/runtime/console_commands.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/events/event_center_logic.h"
#include "game/meta/events/rookie_login_logic.h"
#include "game/meta/rewards/ui_reward_panel.h"
#include "game/profile/profile.h"
#include "game/screens/rewards/popup_reward.h"

namespace Varrow {
namespace {

using Quorvel::GameManager;

// The cast to an integer drops the fraction, so 61.9 seconds are formatted as 61.
std::string TimeText(double seconds) {
  return Utils::GetFormattedTextTime(static_cast<float>(static_cast<int64_t>(seconds)));
}

// The event's logic must exist whenever this is called, since the result is dereferenced at once.
RookieLoginLogic& Logic() { return *EventCenterLogic::RookieLogin(); }

}  // namespace

// A day.

void UiRookieLogicItem::Describe(Fields& fields) {
  fields("rewardPanel", rewardPanel).Required();
  fields("timerPanel", timerPanel).Required();
  fields("notReadyPanel", notReadyPanel).Required();
  fields("readyPanel", readyPanel).Required();
  fields("claimedPanel", claimedPanel).Required();
  fields("claimButton", claimButton).Required();
  fields("unlockTimerText", unlockTimerText).Required();
}

// Called again for the same item at every rebuild of the days, so it replaces the earlier rewards
// and callback.
Ref<UiRookieLogicItem> UiRookieLogicItem::Setup(int day, RewardList rewards, std::function<void(int)> claimed) {
  dayIndex = day;
  onClaim = std::move(claimed);
  rewardPanel->Setup(std::move(rewards));
  RefreshItem();
  return this;
}

// Clears all panels and the running countdown first, then turns on the one panel that fits the
// state, so it can be called at any time and from any earlier state.
void UiRookieLogicItem::RefreshItem() {
  timerPanel->SetActive(false);
  notReadyPanel->SetActive(false);
  readyPanel->SetActive(false);
  claimedPanel->SetActive(false);
  countDown.Stop();
  switch (RookieLoginLogic::GetRewardState(dayIndex)) {
    case RewardState::Claimed:
      claimedPanel->SetActive(true);
      break;
    case RewardState::ReadyToClaim:
      readyPanel->SetActive(true);
      // Without the clear, each refresh would add one more subscription and a single tap would
      // claim several times.
      claimButton->onClick.Clear();
      claimButton->onClick.Subscribe(this, [this] { OnClaim(); });
      break;
    case RewardState::NotReady:
      // Only the day whose index equals the total day count shows a timer. With a count of 3 and
      // days 3 and 4 not ready, day 3 counts down and day 4 shows the plain panel.
      if (dayIndex == Profile::TotalDay().value) {
        timerPanel->SetActive(true);
        unlockTimerText->SetFormatedText(TimeText(Logic().RemainSecondsToNextDay()));
        // An item that is not active in the hierarchy gets its time text once, but no running
        // countdown until a later refresh finds it active.
        if (GetNode()->ActiveInHierarchy()) countDown = Run(CountDown());
      } else {
        notReadyPanel->SetActive(true);
      }
      break;
  }
}

// Has no end of its own; RefreshItem stops it through the countDown handle.
Routine UiRookieLogicItem::CountDown() {
  while (true) {
    co_await Seconds(1);
    unlockTimerText->SetFormatedText(TimeText(Logic().RemainSecondsToNextDay()));
  }
}

// The callback comes first because the popup records the claim in it; the refresh then reads the
// new state.
void UiRookieLogicItem::OnClaim() {
  if (onClaim) onClaim(dayIndex);
  RefreshItem();
}

// The popup.

void Popup_RookieLogin::Open() { GameManager::OpenPopup<Popup_RookieLogin>()->Setup(nullptr); }

void Popup_RookieLogin::AddConsoleCommands() { Quorvel::ConsoleCommands::Add({"open", "rookie"}, Open); }

void Popup_RookieLogin::Describe(Fields& fields) {
  fields("remainTimeText", remainTimeText).Required();
  fields("dayItems", dayItems).Required();
}

// Meant to be called once per popup: each call starts another endless countdown, and no handle is
// kept to stop it.
Ref<Popup_RookieLogin> Popup_RookieLogin::Setup(std::function<void()> closed) {
  onClose = std::move(closed);
  RefreshDays();
  Run(CountDown());
  return this;
}

void Popup_RookieLogin::RefreshDays() {
  namespace Days = BalanceKit::BalanceUtils::RookieLogin;
  // The position in dayItems is the day, so the order in the template matters and each entry needs
  // a balance row.
  for (int day = 0; day < static_cast<int>(dayItems.size()); ++day) {
    dayItems[static_cast<size_t>(day)]->Setup(day, RewardInfo::Parse(Days::GetDayRewardModel(day)),
                                              [this](int claimed) { OnDayRewardClaimed(claimed); });
  }
}

// The days are rebuilt once when the day turns while the popup is open, not at every second after it.
Routine Popup_RookieLogin::CountDown() {
  // Remembers whether the last pass had already run out. For remaining seconds of 1, 0, 0, 86399
  // the days are rebuilt at the first 0 only, and the last value arms it again for the next day.
  bool dayTurned = false;
  while (true) {
    remainTimeText->SetFormatedText(TimeText(Logic().RemainSeconds()));
    const bool runOut = Logic().RemainSecondsToNextDay() <= 0;
    if (runOut && !dayTurned) {
      co_await NextFrame();
      RefreshDays();
    }
    dayTurned = runOut;
    co_await Seconds(1);
  }
}

// Builds the reward list from the day's balance row, leaving out every kind with a count of zero.
void Popup_RookieLogin::OnDayRewardClaimed(int day) {
  const BalanceKit::RookieLoginDailyModel& row = BalanceKit::BalanceUtils::RookieLogin::GetDayRewardModel(day);
  RewardList rewards;
  const auto add = [&rewards](int count, Shared<RewardInfo> (*create)(int)) {
    if (count > 0) rewards.push_back(create(count));
  };
  add(row.rewardCoin, RewardInfo::CreateCoinReward);
  add(row.rewardGem, RewardInfo::CreateGemReward);
  add(row.rewardSilverKey, RewardInfo::CreateSilverKeyReward);
  add(row.rewardGoldKey, RewardInfo::CreateGoldKeyReward);
  add(row.rewardEnergy, RewardInfo::CreateEnergyReward);
  add(row.rewardReviveToken, RewardInfo::CreateReviveToken);
  // The row gives one number of design cards, which is split at random over card types here, at
  // the moment of the claim.
  for (const auto& cards : BalanceKit::BalanceUtils::Items::GetRandomDesignCards(row.rewardDesign)) {
    if (cards.count > 0) rewards.push_back(RewardInfo::CreateDesignCard(cards.count, cards.type));
  }
  GameManager::OpenPopup<Popup_Reward>()
      ->Setup(nullptr, rewards)
      ->ClaimOnClose(Zyl::Analytics::Place::reward, "rookieLogin");
  // Recorded as soon as the reward popup has been opened, without waiting for it to close. It has
  // to come before RefreshDays, which reads the claim state again.
  Logic().DayRewardClaimd(day);
  RefreshDays();
}

void Popup_RookieLogin::Back() {
  GameState::Back();
  // The callback runs after the base class has handled the step back; Open passes none, so nothing
  // is called then.
  if (onClose) Guarded(onClose);
}

}  // namespace Varrow

/*
 * Drives the patrol popup: it shows the elapsed time, the earning rates and a preview of the
 * rewards, and passes a claim on to the reward popup. Open creates the popup and Setup wires the
 * buttons, fills in the rates and does a first Refresh. After that OnUpdate repeats Refresh at a
 * fixed interval, so time, rewards and buttons follow PatrolLogic, which holds the actual state.
 * The rates are written only in Setup, from the chapter the profile had at that moment.
 */
#include "game/screens/patrol/popup_patrol.h"

#include "engine/canvas/button.h"
#include "game/data/app_ids.h"
#include "game/data/balance/reward_lookups.h"
#include "game/data/config/config.h"
#include "game/data/helpers/countdown_text.h"
#include "game/framework/localization/local_text.h"
#include "game/framework/runtime/timer.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/feature_unlock_logic.h"
#include "game/meta/patrol/patrol_logic.h"
#include "game/meta/rewards/ui_reward_panel.h"
#include "game/profile/profile.h"
#include "game/screens/patrol/popup_patrol_quick_earnings.h"
#include "game/screens/rewards/popup_reward.h"
#include "game/screens/tutorial/ui_tutorial_panel.h"

namespace Varrow {
namespace {

namespace Balance = BalanceKit::BalanceUtils::Patrol;
using Quorvel::GameManager;

std::string TimeText(IntResult seconds) { return Utils::GetFormattedTextTime(static_cast<float>(seconds.value)); }

// Dumps the patrol state to the log; Setup calls it in test mode only.
void LogPatrol() {
  const auto log = [](std::string_view name, const FormatArgument& value) {
    Log::Info("[Patrol]: {}: {}", name, ToText(value));
  };
  // Both timers are read against the same maximum patrol duration.
  const auto remaining = [](int timerId) {
    return Quorvel::Timer::GetRemainSeconds(timerId, static_cast<float>(Balance::MaxDurationSeconds().value));
  };
  log("PatrolLogic.CanClaim", PatrolLogic::CanClaim());
  log("PatrolLogic.LoggedOutPassedSeconds", PatrolLogic::LoggedOutPassedSeconds().value);
  log("PatrolLogic.LastClaimedPassedSeconds", PatrolLogic::LastClaimedPassedSeconds().value);
  log("PatrolLogic.RemainSecondsToClaim", PatrolLogic::RemainSecondsToClaim().value);
  log("App.TimerIds.PatrolClaimDuration", remaining(App::TimerIds::PatrolClaimDuration));
  log("App.TimerIds.PatrolLoggedOut", remaining(App::TimerIds::PatrolLoggedOut));
}

}  // namespace

// Passes no close callback, which Back accepts.
void Popup_Patrol::Open() { GameManager::OpenPopup<Popup_Patrol>()->Setup(nullptr); }

void Popup_Patrol::Describe(Fields& fields) {
  fields("closeButton", closeButton).Required();
  fields("quickEarningButton", quickEarningButton).Required();
  fields("claimButton", claimButton).Required();
  fields("disabledClaimButton", disabledClaimButton).Required();
  fields("disabledClaimText", disabledClaimText).Required();
  fields("CoinEarningRate", CoinEarningRate).Required();
  fields("expEarningRate", expEarningRate).Required();
  fields("patrolTime", patrolTime).Required();
  fields("rewardPanel", rewardPanel).Required();
  fields("quickEarningTutorial", quickEarningTutorial).Required();
  // Zero is allowed and makes each frame with a positive delta refresh.
  fields("patrolTimeRefreshInterval", patrolTimeRefreshInterval).AtLeast(0);
}

Ref<Popup_Patrol> Popup_Patrol::Setup(std::function<void()> closed) {
  // Stored before anything else, and run at most once by Back.
  onClose = std::move(closed);
  SetupButtons();
  SetupInformation();
  Refresh();
  if (Config::TestMode()) LogPatrol();
  return this;
}

void Popup_Patrol::Refresh() {
  RefreshRewardPanel();
  RefreshPatrolTime();
  RefreshButtons();
}

// The list is made now, since the patrol goes on earning behind the preview.
void Popup_Patrol::Claim() {
  // Checked again at the click, since the button shows the state of the last refresh and not the
  // current one.
  if (PatrolLogic::CanClaim()) {
    GameManager::OpenPopup<Popup_Reward>()
        ->Setup(nullptr, PatrolLogic::GetPatrolRewards())
        ->ClaimOnClose(Zyl::Analytics::Place::reward, "patrol");
    // Comes after the reward list is built, so the list covers the patrol up to this claim. The
    // payment itself waits until the reward popup closes.
    PatrolLogic::PatrolClaimed();
  }
  // Runs after a refused claim too, so that stale buttons are put right at once.
  Refresh();
}

void Popup_Patrol::Back() {
  // Empties the member before the call, so a callback that leads back here does not run a second
  // time.
  if (const auto closed = std::exchange(onClose, nullptr)) closed();
  GameState::Back();
}

void Popup_Patrol::OnStart() {
  quickEarningTutorial->Setup();
  Run(quickEarningTutorial->Check(0.5f));
}

void Popup_Patrol::OnUpdate() {
  patrolTimeRefreshTimer += Time::Delta();
  // With an interval of 1 and frames of 0.4 seconds, the sum reaches 0.4, 0.8 and 1.2, and the
  // third frame refreshes. The extra 0.2 is dropped, so the interval is a minimum and not an exact
  // beat.
  if (patrolTimeRefreshTimer <= patrolTimeRefreshInterval) return;
  patrolTimeRefreshTimer = 0;
  Refresh();
}

void Popup_Patrol::SetupButtons() {
  closeButton->onClick.Subscribe(this, [this] { Back(); });
  claimButton->onClick.Subscribe(this, [this] { Claim(); });
  quickEarningButton->onClick.Subscribe(this, [] { GameManager::OpenPopup<Popup_PatrolQuickEarnings>()->Setup(); });
}

void Popup_Patrol::SetupInformation() {
  // Both rates depend on the player's head chapter and are shown per hour.
  const int chapter = Profile::HeadChapter().value;
  CoinEarningRate->SetText(ToText(Balance::GetCoinRewardRate(chapter).value) + "/h");
  expEarningRate->SetText(ToText(Balance::GetExpRewardRate(chapter).value) + "/h");
}

void Popup_Patrol::RefreshRewardPanel() {
  if (!PatrolLogic::CanClaim()) return rewardPanel->Clear();
  // Filled only while empty, so the periodic refresh does not rebuild it. The preview therefore
  // keeps the amounts of its first filling until CanClaim turns false and the panel is cleared.
  if (rewardPanel->RewardsCount() == 0) rewardPanel->Setup(PatrolLogic::GetPatrolRewardPreviews());
}

void Popup_Patrol::RefreshPatrolTime() {
  // Counts up from the last claim, and gives way to a fixed text once the patrol is full.
  patrolTime->SetFormatedText(PatrolLogic::IsFull() ? "Reached Patrol Time"
                                                    : TimeText(PatrolLogic::LastClaimedPassedSeconds()));
}

void Popup_Patrol::RefreshButtons() {
  const bool canClaim = PatrolLogic::CanClaim();
  // Exactly one of the two claim buttons is active, and the disabled one carries the time left
  // until a claim is possible.
  claimButton->SetActive(canClaim);
  disabledClaimButton->SetActive(!canClaim);
  if (!canClaim) disabledClaimText->SetText(TimeText(PatrolLogic::RemainSecondsToClaim()));
  // Asked on each refresh, so a feature unlocked while the popup is open shows its button without
  // reopening.
  quickEarningButton->SetActive(FeatureUnlockLogic::IsFeatureUnlocked(GameFeature::PatrolQuickEarning));
}

}  // namespace Varrow

/*
 * Runs the main menu from opening to closing. Start reveals the chapter panel and the play button,
 * then awaits the check sequence: new chapter, battle rewards, level-up, feature unlocks and last
 * the tutorials. Setup redraws the panel and the buttons from the profile and can be repeated
 * whenever a popup has changed something. Close actions wrapped by WhileCurrent do nothing once
 * the screen is left, and PreClose stops the running sequence.
 */
#include "game/screens/main/state_main.h"

#include "engine/canvas/button.h"
#include "game/battle/screen/state_game.h"
#include "game/data/app_events.h"
#include "game/data/balance/battle_lookups.h"
#include "game/data/factory.h"
#include "game/data/info/game_info.h"
#include "game/data/loaders/chapter_loader.h"
#include "game/framework/localization/local_text.h"
#include "game/framework/states/game_manager.h"
#include "game/framework/states/ui_show_hide.h"
#include "game/meta/battle_rewards.h"
#include "game/meta/feature_unlock_logic.h"
#include "game/profile/profile.h"
#include "game/screens/energy/popup_purchase_energy.h"
#include "game/screens/events/ui_event_center_button.h"
#include "game/screens/main/battle_start.h"
#include "game/screens/main/ui_main_chapter_panel.h"
#include "game/screens/navigator/navigator.h"
#include "game/screens/tutorial/tutorial_logic.h"
#include "game/screens/tutorial/ui_tutorial_panel.h"
#include "game/screens/unlocks/popup_unlock_chapter.h"
#include "game/ui/counters/resource_counters.h"

namespace Varrow {

using Quorvel::GameManager;
using Quorvel::UiShowHide;

namespace {

Wait Beat() { return Seconds(0.1f); }

Routine ShowNewChapter() {
  const int head = Profile::HeadChapterIndex().value;
  const bool won = GameInfo::mode == GameMode::Campaign && GameInfo::finishState == GameFinishState::Win;
  // The head index is checked against the chapter count: with 10 chapters the indexes run from 0
  // to 9, so a head of 10 leaves no chapter to present.
  if (!won || !GameInfo::newLevelMustUnlocked || head >= std::ssize(Factory::Chapter().GetAll())) co_return;
  // Cleared before the popup opens, so that a later run of the sequence does not present the same
  // chapter again.
  GameInfo::newLevelMustUnlocked = false;
  const Ref<Popup_UnlockChapter> popup = GameManager::OpenPopup<Popup_UnlockChapter>();
  popup->Setup(head, nullptr);
  while (GameManager::IsOpen(popup)) co_await NextFrame();
}

Routine CheckAndClaimBattleReward() {
  if (!BattleRewards::Pending()) co_return;
  BattleRewards::Claim();
  co_await Seconds(1);  // they fly to their counters
}

}  // namespace

void State_Main::Describe(Fields& fields) {
  fields("bagButton", bagButton).Required();
  fields("settingButton", settingButton).Required();
  fields("dailyRewardButton", dailyRewardButton).Required();
  fields("missionCenterButton", missionCenterButton).Required();
  fields("growthFundButton", growthFundButton).Required();
  fields("goldPiggyButton", goldPiggyButton).Required();
  fields("chapterSelection", chapterSelection).Required();
  fields("chapterChestButton", chapterChestButton).Required();
  fields("patrolButton", patrolButton).Required();
  fields("playButton", playButton).Required();
  fields("dailyRewardNotify", dailyRewardNotify).Required();
  fields("missionCenterNotify", missionCenterNotify).Required();
  fields("growthFundNotify", growthFundNotify).Required();
  fields("chapterChestNotify", chapterChestNotify).Required();
  fields("patrolNotify", patrolNotify).Required();
  fields("goldPiggyLabel", goldPiggyLabel).Required();
  fields("eventCenterButton", eventCenterButton).Required();
  fields("chapterPanel", chapterPanel).Required();
  fields("battleTutorial", battleTutorial).Required();
  fields("statusBarPresenterFlag", statusBarPresenterFlag);
}

// Binding belongs to creation and not to SetupButtons, which runs again after popups and would
// subscribe the taps a second time.
void State_Main::OnCreate() { BindButtons(); }

void State_Main::OnStart() {
  // If the screen is no longer open by now, no sequence starts.
  if (GameManager::IsOpen(this)) sequence = Run(Start());
}

// The gold piggy is not one of the doors, so SetupButtons leaves it alone and it is worked out
// here on opening.
void State_Main::PreOpen() { ActivateGoldPiggy(); }

// The screen lingers while it fades, but its sequence must not: that would hold the tab bar, or open popups over a
// battle.
float State_Main::PreClose() {
  StopRoutines();
  return GameState::PreClose();
}

void State_Main::Back() { Navigator::Back(); }

void State_Main::Setup() {
  chapterPanel->RefreshChapterInfo();
  SetupButtons();
}

std::function<void()> State_Main::WhileCurrent(std::function<void()> action) {
  // Whether the screen is open is tested when the closure is called, not when it is made, so it
  // can be handed out early and kept by a popup.
  return [self = Ref(this), action = std::move(action)] {
    if (GameManager::IsOpen(self)) action();
  };
}

std::function<void()> State_Main::SetupAgain() {
  return WhileCurrent([this] { Setup(); });
}

void State_Main::StartCampaignGame() {
  // A new battle would wipe the last one's rewards.
  if (BattleRewards::Pending() || !GameManager::IsOpen(this)) return;
  const int cost = BalanceKit::BalanceUtils::Battle::RequiredEnergyToPlayCampaign().value;
  // The battle starts after the spend has succeeded; a refused spend opens the energy popup and
  // ends the attempt.
  if (!Profile::Resources::SpendEnergy(cost, Zyl::Analytics::Place::continuity, "chapter").value) {
    GameManager::OpenPopup<Popup_PurchaseEnergy>()->Setup();
    return;
  }
  UiEnergyPresenter::RefreshPresenter();
  BattleStart::Campaign();
}

Routine State_Main::Start() {
  Time::SetScale(1);
  Navigator::ReadAhead(TypeName<State_Game>());  // else a third of the battle's first frame
  UiShowHide::ShowAll(chapterPanel->GetNode());
  co_await RealSeconds(0.1f);
  playButton->SetActive(true);
  UiShowHide::ShowAll(playButton->GetNode());

  Log::Info("[State Main]: Starting Check Sequnece...");
  co_await CheckingSequneceRoutine();
  // Raised by the opening's sequence alone; ReCheckingSequence runs the same checks without this
  // event.
  App::Events::OnMainSequenceCompleted.Raise();
  // The exchange reads the flag and clears it in one step, so one setting of it leads to one
  // offer. It comes last, so that the question does not compete with the popups of the sequence.
  if (std::exchange(CheckingUnFinshedBattleFlag, false)) BattleStart::CheckUnfinshedBattle();
}

void State_Main::ReCheckingSequence() {
  // The handle covers the opening's Start as well as an earlier re-check, so two sequences cannot
  // open their popups over each other.
  if (sequence.Running()) return;
  Log::Info("[State Main]: Starting Re-Check Sequnece...");
  sequence = Run(CheckingSequneceRoutine());
}

Routine State_Main::CheckingSequneceRoutine() {
  {
    // Lives until the end of this block, so the tab bar is free again when the tutorials below
    // begin.
    const Navigator::Hold hold;
    co_await Beat();
    co_await ShowNewChapter();
    co_await Beat();
    co_await CheckAndClaimBattleReward();
    while (Navigator::PlayerLevelUpping) co_await NextFrame();
    co_await Beat();

    // The tab bar's locks are updated in either case, but the menu's buttons are set up again just
    // while this screen is open.
    Routine unlocks = FeatureUnlockLogic::CheckFeatures([refresh = WhileCurrent([this] { SetupButtons(); })] {
      Navigator::CheckLockStatus();
      refresh();
    });
    co_await unlocks;
    co_await Beat();
  }

  co_await TutorialLogic::CheckTutorials();
  // Asked after CheckTutorials has finished, so that the battle tutorial does not start on top of
  // another one.
  if (Profile::Feature::IsTutorialEnable(GameFeature::Battle)) {
    battleTutorial->Setup();
    co_await battleTutorial->Check(1);
  }
}

}  // namespace Varrow

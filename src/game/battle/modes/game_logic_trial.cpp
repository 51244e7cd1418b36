/*
 * Plays a single trial and moves the chapter's trial states on when it is won. Wins and losses
 * both raise the battle count, but only a win sets a reward; SetupLevel clears the old one, so a
 * lost or quit trial leaves none behind.
 */
#include "game/battle/modes/game_logic_trial.h"

#include "game/battle/modes/menu_calls.h"
#include "game/data/balance/battle_lookups.h"
#include "game/data/config/config.h"
#include "game/meta/rewards/reward_info.h"
#include "game/profile/profile.h"

namespace Varrow {

namespace Battle = BalanceKit::BalanceUtils::Battle;

// Numbers the trials of all chapters in one row: with 3 trials to a chapter, trial 1 of chapter 2
// is 2 * 3 + 1 = 7.
int GameLogic_Trial::LevelNumber() const { return chapterIndex * kTrialsPerChapter + trialIndex; }

void GameLogic_Trial::SetupLevel() {
  GameInfo::level.isDark = Battle::IsDark(GameInfo::mode, GameInfo::level.number);
  GameInfo::reward = nullptr;
  GameInfo::rewardInfos.clear();
  GameInfo::rewardClaimed = true;  // the trials list pays for a trial, not the main menu
}

const Model::ReviveConfig& GameLogic_Trial::ReviveRules() const { return Config::TrialBattleConfig().revive; }

int GameLogic_Trial::MaxRevives() const { return ReviveRules().reviveTimes; }

std::string GameLogic_Trial::AnalyticsLevel() const { return fmt::format("trial_{}", GameInfo::level.number); }

void GameLogic_Trial::ComputeResults() {
  const GameFinishState state = GameInfo::finishState;
  if (state != GameFinishState::Win && state != GameFinishState::Lose) return;
  Profile::SetBattleCount(IntResult::Set(Profile::BattleCount().value + 1));
  if (state == GameFinishState::Lose) return;

  // Only a trial still in Unlock moves on, so winning it again does not make its reward ready a
  // second time.
  if (Profile::Trial::GetTrailState(chapterIndex, trialIndex) == TrialLevelState::Unlock) {
    Profile::Trial::SetTrialState(chapterIndex, trialIndex, TrialLevelState::RewardReady);
    // The last trial has no successor: with 3 trials, winning trial 1 unlocks 2, and winning 2
    // unlocks nothing.
    if (trialIndex + 1 < kTrialsPerChapter)
      Profile::Trial::SetTrialState(chapterIndex, trialIndex + 1, TrialLevelState::Unlock);
  }

  const int coins = GameInfo::Player().stats.grabbedCoin;
  GameInfo::reward = Battle::GetTrialCompleteReward(chapterIndex, trialIndex);
  GameInfo::reward->grabbedCoins = coins;
  GameInfo::rewardInfos = RewardInfo::Parse(*GameInfo::reward);
  // The trials list knows nothing of the coins picked up, so they are paid here.
  if (coins > 0) RewardInfo::CreateBattleGrabbedCoinReward(coins)->claim(Zyl::Analytics::Place::reward, "trial");
}

void GameLogic_Trial::OpenMenus() { MenuCalls::OpenTrial(); }

}  // namespace Varrow

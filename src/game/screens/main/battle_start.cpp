/*
 * Builds the game logic for a battle and starts it, either fresh or from the record in the
 * profile. The ways into a battle end in one helper, which fills GameInfo and then starts the
 * logic. When resuming, the mode and level come from the saved record.
 */
#include "game/screens/main/battle_start.h"

#include "game/battle/modes/game_logic_campaign.h"
#include "game/battle/modes/game_logic_trial.h"
#include "game/data/info/game_info.h"
#include "game/framework/states/game_manager.h"
#include "game/framework/states/popup_confirm.h"
#include "game/profile/profile.h"

namespace Varrow::BattleStart {
namespace {

constexpr int kTrialsPerChapter = 3;

void Start(GameMode mode, Shared<GameLogic> logic, bool resume) {
  // Both GameInfo steps come before StartGame, so the logic finds its mode and the resume flag
  // already set.
  GameInfo::Reset(mode, logic);
  GameInfo::loadFromProfile = resume;
  logic->StartGame();
}

}  // namespace

void Campaign() { Start(GameMode::Campaign, std::make_shared<GameLogic_Campaign>(), false); }

void Trial(int chapterIndex, int trialIndex) {
  Start(GameMode::Trial, std::make_shared<GameLogic_Trial>(chapterIndex, trialIndex), false);
}

void CheckUnfinshedBattle() {
  if (!Profile::UnfinishedBattle().enable) return;
  const auto answer = [](bool resume) { resume ? StartUnfinishedBattle() : Profile::Battle::Clear(); };
  Quorvel::GameManager::OpenPopup<Quorvel::Popup_Confirm>()->Setup("Continue unfinished battle", "Confirm", "Cancel",
                                                                   answer);
}

void StartUnfinishedBattle() {
  const BattleInfoProfileModel& record = Profile::UnfinishedBattle();
  switch (record.gameMode) {
    case GameMode::Campaign:
      return Start(GameMode::Campaign, std::make_shared<GameLogic_Campaign>(), true);
    case GameMode::Trial: {
      // One number holds both indexes: a levelNumber of 7 gives chapter 2 and trial 1, as 7 = 2 *
      // 3 + 1.
      const auto [chapter, trial] = std::div(record.levelNumber, kTrialsPerChapter);
      return Start(GameMode::Trial, std::make_shared<GameLogic_Trial>(chapter, trial), true);
    }
    case GameMode::Test:  // the game never saves one
      return Profile::Battle::Clear();
  }
}

}  // namespace Varrow::BattleStart

/*
 * Opens the popups that interrupt a battle and decides when time may run again. Supply choices,
 * lucky trains and gold chests go through the shared line in `popups`, while the pause popup opens
 * directly and holds that line until the player resumes. ResumeTime is the common gate back to
 * play.
 */
#include <algorithm>

#include "game/battle/modes/battle_popups.h"
#include "game/battle/modes/game_logic.h"
#include "game/battle/player/player_logic.h"
#include "game/battle/popups/popup_gold_chest.h"
#include "game/battle/popups/popup_lucky_train.h"
#include "game/battle/popups/popup_pause.h"
#include "game/battle/popups/popup_supply_choice.h"
#include "game/framework/states/game_manager.h"

namespace Varrow {
namespace {

// Hides the popup's own type behind GameState, so the line can hold different popups and still
// give each its closing callback.
template <class Popup>
Ref<Quorvel::GameState> Open(std::function<void()> onClose) {
  const Ref<Popup> popup = Quorvel::GameManager::OpenPopup<Popup>();
  popup->Setup(std::move(onClose));
  return popup;
}

}  // namespace

// Each condition can keep time stopped by itself, so callers may ask at any moment without knowing
// who else needs the stop.
void GameLogic::ResumeTime() {
  const bool someoneIsDead = std::ranges::any_of(GameInfo::players, [](auto& player) { return player->stats.isDead; });
  if (popups->HoldsBattle() || someoneIsDead) return;
  if (GameInfo::playerIsProgressing && GameInfo::finishState == GameFinishState::None) Time::SetScale(1);
}

void GameLogic::GamePaused(std::function<void(bool)> resumeCallback) {
  Time::SetScale(0);
  popups->SetPaused(true);
  for (const Shared<Info::PlayerInfo>& player : GameInfo::players) player->logic->Paused(false);

  Quorvel::GameManager::OpenPopup<Popup_Pause>()->Setup([self = Ref(this), resumeCallback](bool exit) {
    // The battle may have ended or gone while the pause popup was open, and then the answer is
    // dropped.
    if (!self || GameInfo::finishState != GameFinishState::None) return;
    if (!exit) {
      self->popups->SetPaused(false);
      // The line must be released before it can open what was waiting, and ResumeTime comes after
      // so that it sees a popup opened here.
      self->popups->OpenNext();
      self->ResumeTime();
      for (const Shared<Info::PlayerInfo>& player : GameInfo::players) player->logic->Paused(true);
    }
    if (resumeCallback) resumeCallback(exit);
  });
}

// The line of popups belongs to this controller, and calls nothing once it is gone.
void GameLogic::OpenSupplyChoice(Info::PlayerInfo& player, std::function<void()> onBack) {
  popups->Request(Open<Popup_SupplyChoice>, [this, player = Ref(&player), onBack = std::move(onBack)] {
    if (onBack) Guarded(onBack);
    OnPlayerSkillLevelUp.RaiseGuarded(*player);
  });
}

void GameLogic::OpenLuckyTrain(Info::PlayerInfo& player) {
  const auto open = [this, player = Ref(&player)](std::function<void()> onClose) {
    OnLuckyTrainOpened.RaiseGuarded();
    // Counted when the popup is opened, not when it is requested, so a train still waiting in line
    // does not count.
    ++player->stats.luckyTrainClaimCounter;
    return Open<Popup_LuckyTrain>(std::move(onClose));
  };
  popups->Request(open, [this] { OnLuckyTrainClosed.RaiseGuarded(); });
}

void GameLogic::OpenGoldChest(Info::PlayerInfo&) { popups->Request(Open<Popup_GoldChest>); }

}  // namespace Varrow

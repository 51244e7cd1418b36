/*
 * Carries a battle from a player's death or a finished level to the menus. PlayerDied stops time
 * and asks PreLose for a health share; ReviveDecided either brings the player back or calls
 * GameFinished. That records the state, computes and reports the result and shows it, and closing
 * the result leads to LeaveBattle. `finishState` is the latch they share: once it has left None,
 * later deaths, revive answers and finishes are ignored.
 */
#include "game/battle/input/joystick_controller.h"
#include "game/battle/modes/battle_popups.h"
#include "game/battle/modes/game_logic.h"
#include "game/battle/modes/menu_calls.h"
#include "game/battle/player/player_logic.h"
#include "game/battle/player/player_presenter.h"
#include "game/battle/popups/popup_lose.h"
#include "game/battle/popups/popup_win.h"
#include "game/data/app_events.h"
#include "game/framework/audio/audio_player.h"
#include "game/framework/states/game_manager.h"

namespace Varrow {
namespace {

using Quorvel::Audio::AudioPlayer;

template <class Popup>
void ShowResult(std::function<void()> onClose) {
  AudioPlayer::TransitionTo("BattleFinish", 0.2f);
  Quorvel::GameManager::OpenPopup<Popup>()->Setup(std::move(onClose));
}

}  // namespace

void GameLogic::PlayerDied(Info::PlayerInfo& player) {
  if (GameInfo::finishState != GameFinishState::None) return;
  Time::SetScale(0);
  // The answer may come long after this call, so both references are checked again when it does.
  PreLose(player, [self = Ref(this), player = Ref(&player)](float healthShare) {
    if (self && player) self->ReviveDecided(*player, healthShare);
  });
}

void GameLogic::ReviveDecided(Info::PlayerInfo& player, float healthShare) {
  if (GameInfo::finishState != GameFinishState::None) return;
  // Zero means no revive: PreLose passes it when none can be offered.
  if (healthShare == 0) {
    player.stats.isLost = true;
    GameFinished(GameFinishState::Lose);
    return;
  }
  player.logic->Revive(healthShare);
  DropPickup(PickupType::Bomb, Vec3(Vec2(GameInfo::Player().presenter->Position()), 0));
  popups->OpenNext();
  // ResumeTime leaves time stopped while a player is dead or a popup holds the battle, so it must
  // follow both the revive and OpenNext.
  ResumeTime();
}

void GameLogic::GameFinished(GameFinishState state) {
  if (GameInfo::finishState != GameFinishState::None || state == GameFinishState::None) return;
  // Set ahead of everything below, so that a callback arriving during the shutdown finds the
  // battle finished and turns back.
  GameInfo::finishState = state;
  Time::SetScale(0);

  popups->Abandon();
  // A revive may be on offer in the winning frame. A player who quits has already answered what was open.
  if (state != GameFinishState::Pause) Quorvel::GameManager::ClosePopup(true);
  JoystickController::SetIsActive(false);

  ComputeResults();
  App::Events::Gameplay::OnGameFinished.RaiseGuarded();
  ReportResult();
  DisplayResult([self = Ref(this)] {
    if (self) self->LeaveBattle();
  });
}

void GameLogic::DisplayResult(std::function<void()> nextTask) {
  switch (GameInfo::finishState) {
    case GameFinishState::Lose:
      return ShowResult<Menus::Popup_EndGame::Popup_Lose>(std::move(nextTask));
    case GameFinishState::Win:
      return ShowResult<Popup_Win>(std::move(nextTask));
    case GameFinishState::Pause:
      // Quitting shows no popup, so LeaveBattle runs at once, inside GameFinished.
      return nextTask();
    case GameFinishState::None:
      return;
  }
}

void GameLogic::LeaveBattle() {
  for (const Shared<Info::PlayerInfo>& player : GameInfo::players) player->logic->GameFinished();
  Time::SetScale(1);
  MenuCalls::Refresh();
  Destroy();
  AudioPlayer::SetMute(AudioPlayer::Channel::Master, false);  // the menus have no switch for it
  OpenMenus();
  App::Events::Gameplay::OnGameResultFinished.RaiseGuarded();
}

}  // namespace Varrow

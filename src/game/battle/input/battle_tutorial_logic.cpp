/*
 * Run stops the time scale and hooks JoystickChanged to the joystick. The first Down state unhooks
 * it again through Stop, swaps the two hints and asks the battle to resume, and PlayerLevelUp
 * later hides the second hint. GameInfo::logic must be set before Run, which subscribes to one of
 * its events.
 */
#include "game/battle/input/battle_tutorial_logic.h"

#include "game/battle/input/joystick_controller.h"
#include "game/battle/input/tutorial_hints.h"
#include "game/battle/modes/game_logic.h"
#include "game/profile/profile.h"

namespace Varrow::BattleTutorialLogic {
namespace {

void JoystickChanged(ScreenJoystick::State state) {
  if (state != ScreenJoystick::State::Down) return;
  Stop();
  UiPlayerHudTutorialPanel::SetActive(true);
  // Set before ResumeTime, which keeps time stopped while the first battle's wait is on.
  GameInfo::playerIsProgressing = true;
  GameInfo::logic->ResumeTime();
}

void PlayerLevelUp(Info::PlayerInfo& player) {
  if (GameInfo::IsLocal(player)) UiPlayerHudTutorialPanel::SetActive(false);
}

}  // namespace

void Run() {
  if (Profile::BattleCount().value != 0) return;
  UiPlayerHudTutorialPanel::SetActive(false);
  Time::SetScale(0);
  GameInfo::playerIsProgressing = false;

  ScreenJoystickTutorial::SetActive(true);
  JoystickController::SetJoystickStateChanged(JoystickChanged);
  GameInfo::logic->OnPlayerSkillLevelUp.Subscribe(PlayerLevelUp);
}

void Stop() {
  ScreenJoystickTutorial::SetActive(false);
  JoystickController::SetJoystickStateChanged({});
}

}  // namespace Varrow::BattleTutorialLogic

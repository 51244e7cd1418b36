/*
 * Makes the classes of the battle screen, its camera and its touch input known to the type
 * registry, in one call from the boot code.
 */
#include "game/battle/types.h"

#include "engine/assets/types.h"
#include "game/battle/arena/types.h"
#include "game/battle/camera/game_camera.h"
#include "game/battle/input/joystick_controller.h"
#include "game/battle/input/tutorial_hints.h"
#include "game/battle/pickups/types.h"
#include "game/battle/screen/state_game.h"
#include "game/battle/screen/ui_chest_indicator.h"
#include "game/battle/screen/ui_play_area.h"
#include "game/ui/framework/input/screen_joystick.h"

void RegisterBattleTypes() {
  using namespace Varrow;
  Types::Register<GameCamera, State_Game, UiChestIndicator, UiPlayArea>();
  // Arena and pickups keep lists of their own, so a new class of theirs belongs there.
  RegisterArenaTypes();
  RegisterPickupTypes();
  Types::Register<GameCamera, UiChestIndicator>();
  Types::Register<ScreenJoystick, JoystickController, ScreenJoystickTutorial, UiPlayerHudTutorialPanel>();
}

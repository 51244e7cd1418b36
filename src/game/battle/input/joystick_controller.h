#pragma once

#include <functional>

#include "game/ui/framework/input/screen_joystick.h"

namespace Varrow {

class PlayerPresenter;

// Steers the player with the joystick on its own object. One serves every battle.
class JoystickController final : public Component {
 public:
  static Ref<JoystickController> Instance();  // the scene's, or else a new one

  // Switching it off also hides the joystick.
  static bool IsActive();
  static void SetIsActive(bool active);
  static void SetTarget(Ref<PlayerPresenter> target);
  static void SetJoystickStateChanged(std::function<void(ScreenJoystick::State)> callback);  // replaces the last

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;

  Ref<ScreenJoystick> joystick;
  Ref<PlayerPresenter> target;
};

}  // namespace Varrow

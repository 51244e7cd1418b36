/*
 * One controller is found or made on demand, and the static calls all go through it. Each physics
 * step it hands the joystick's normalized direction to the target's Move, and does nothing until
 * both are known.
 */
#include "game/battle/input/joystick_controller.h"

#include "game/battle/player/player_presenter.h"

namespace Varrow {

Ref<JoystickController> JoystickController::Instance() {
  static Ref<JoystickController> instance;
  // The Ref turns false once its object is destroyed, so a controller that went with its scene is
  // looked up again.
  if (!instance) instance = Scene::FindFirst<JoystickController>();
  if (!instance) instance = Node::Create("JoystickController")->Add<JoystickController>();
  return instance;
}

bool JoystickController::IsActive() { return Instance()->Enabled(); }

void JoystickController::SetIsActive(bool active) {
  JoystickController& self = *Instance();
  self.SetEnabled(active);
  if (self.joystick) self.joystick->Hide(!active);
}

void JoystickController::SetTarget(Ref<PlayerPresenter> target) { Instance()->target = target; }

void JoystickController::SetJoystickStateChanged(std::function<void(ScreenJoystick::State)> callback) {
  // Without a joystick the callback is dropped, not kept for later.
  if (const Ref<ScreenJoystick> joystick = Instance()->joystick) joystick->onStateChanged = std::move(callback);
}

void JoystickController::OnCreate() {
  joystick = Get<ScreenJoystick>();
  // Covers a controller switched off before it knew its joystick, when SetIsActive had nothing to
  // hide.
  if (joystick && !Enabled()) joystick->Hide(true);
}

void JoystickController::OnPhysicsStep() {
  if (target && joystick) target->Move(Math::Normalized(joystick->Direction()));
}

}  // namespace Varrow

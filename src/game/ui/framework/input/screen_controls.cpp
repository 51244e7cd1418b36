/*
 * Turns touches on screen widgets into button flags, stick axes and wheel angles that any code can
 * poll from the shared objects in InputManager. A pointer event calls Press or Release on the
 * bound object, and the widget's late update then calls LateStep, which ages the flags. Code that
 * polls the one-frame states has to do so before that late step. UiPlayerControllerBase stands
 * apart: it polls the pointer itself and reports through a callback.
 */
#include "game/ui/framework/input/screen_controls.h"

#include <cmath>

#include "engine/scene/scene.h"

namespace Quorvel::Widgets {
namespace InputManager {

void Button::Press() {
  isPointerUp = false;
  isPointerDown = true;
}

void Button::Release() {
  pressTime = 0;
  isPointerUp = true;
  isPointerDown = false;
  isPointerHold = false;
}

// A press is a click until its first late step and held from then on. isPointerUp is cleared on
// every call, so a release can be seen only until the next late step.
void Button::LateStep() {
  if (isPointerDown) {
    isPointerHold = true;
    pressTime += Time::Delta();
  }
  isPointerUp = false;
}

// The vertical axis goes to z. The result also stays in the shared tmp3D, which the next direction
// call on either joystick overwrites.
Vec3 Joystick::Direction3D() const {
  tmp3D = Math::Normalized(Vec3(horizontalValue, 0, verticalValue));
  if (glm::length(Vec3(horizontalValue, 0, verticalValue)) <= 0.00001f) tmp3D = Vec3(0);
  return tmp3D;
}

// The clamp to 1.4 keeps the rounding from reaching 2: 0.5 gives 0, 0.6 gives 1 and 3 gives 1.
Vec3 Joystick::Direction3DRoundedClamped() const {
  // Halves go to the even neighbour, so that half a push counts as none.
  tmp3D = {std::nearbyint(std::clamp(horizontalValue, -1.4f, 1.4f)), 0,
           std::nearbyint(std::clamp(verticalValue, -1.4f, 1.4f))};
  return tmp3D;
}

}  // namespace InputManager

void InputScreenButton::Describe(Fields& fields) {
  fields("intractable", intractable);
  fields("type", type);
  fields("disabledImage", disabledImage);
  fields("normalImage", normalImage);
  fields("pressImage", pressImage);
}

void InputScreenButton::OnCreate() {
  using namespace InputManager;
  // The order has to match the numbers of Type, which index this table. A type outside it leaves
  // the widget unbound, and it then only switches its images.
  InputManager::Button* const buttons[]{&Jump, &Fire, &Accelerate, &Boost, &Break, &Left, &Right, &Horn};
  const auto index = static_cast<size_t>(type);
  button = index < std::size(buttons) ? buttons[index] : nullptr;
  ShowState();
  if (pressImage) pressImage->SetActive(false);
}

void InputScreenButton::ShowState() const {
  if (disabledImage) disabledImage->SetActive(!intractable);
  if (normalImage) normalImage->SetActive(intractable);
}

void InputScreenButton::OnLateUpdate() {
  ShowState();
  if (button) button->LateStep();
}

void InputScreenButton::OnPointerDown(const PointerEvent&) {
  if (!intractable) return;
  if (pressImage) pressImage->SetActive(true);
  if (button) button->Press();
}

// Does not test intractable, so a button switched off while held still lets go.
void InputScreenButton::OnPointerUp(const PointerEvent&) {
  if (pressImage) pressImage->SetActive(false);
  if (button) button->Release();
}

void InputScreenJoystick::Describe(Fields& fields) {
  fields("hand", hand);
  fields("MovementRange", MovementRange).Positive();
  fields("shape", shape);
  fields("HideOnRelease", HideOnRelease);
  fields("MoveBase", MoveBase);
  fields("SnapsToFinger", SnapsToFinger);
  fields("persistent", persistent);
  fields("JoystickMoveAxis", JoystickMoveAxis);
  fields("JoystickBase", JoystickBase).Required();
  fields("Stick", Stick).Required();
}

void InputScreenJoystick::OnCreate() {
  joystick = hand == JoystickHand::Left ? &InputManager::JoystickLeft : &InputManager::JoystickRight;
  initialStickPosition = intermediateStickPosition = Stick->AnchoredPosition();
  initialBasePosition = JoystickBase->AnchoredPosition();
  oneOverMovementRange = 1 / MovementRange;
  if (HideOnRelease) Hide(true);
}

void InputScreenJoystick::Hide(bool isHidden) {
  JoystickBase->GetNode()->SetActive(!isHidden);
  Stick->GetNode()->SetActive(!isHidden);
}

void InputScreenJoystick::MoveTo(LayoutRect& rect, Vec2 screenPoint) {
  rect.GetNode()->SetPosition(rect.ScreenToWorld(screenPoint));
}

// With SnapsToFinger the touch point becomes the new centre, and the axes wait for the first drag.
// Otherwise the centre stays put and the press already counts as a drag towards the finger.
void InputScreenJoystick::OnPointerDown(const PointerEvent& event) {
  if (SnapsToFinger) {
    MoveTo(*JoystickBase, event.position);
    MoveTo(*Stick, event.position);
    intermediateStickPosition = Stick->AnchoredPosition();
  } else {
    OnDrag(event);
  }
  joystick->Press();
  if (HideOnRelease) Hide(false);
}

void InputScreenJoystick::OnDrag(const PointerEvent& event) {
  // The stick goes under the finger first, because reading its anchored position back gives the
  // screen point in the units of MovementRange.
  MoveTo(*Stick, event.position);
  const Vec2 p = Stick->AnchoredPosition();
  const Vec2 centre = intermediateStickPosition;
  const auto axes = static_cast<int>(JoystickMoveAxis);
  // Each bit frees one axis. A locked axis takes the centre's coordinate and so adds nothing to
  // the offset.
  const Vec2 masked{axes & 1 ? p.x : centre.x, axes & 2 ? p.y : centre.y};
  const Vec2 d = masked - centre;
  const float h = glm::length(d);
  const bool within =
      shape == Shape::Circle ? h <= MovementRange : std::abs(d.x) <= MovementRange && std::abs(d.y) <= MovementRange;
  if (within) {
    Stick->SetAnchoredPosition(centre + d);
  } else if (MoveBase && SnapsToFinger) {
    // Only the part beyond the range moves the base and the centre. With a range of 50 and d =
    // (80, 0), both move by 30, the stick stays at 80 and the axis reads 50 * 0.02 = 1. Here h is
    // above the range, so it is not zero.
    const Vec2 follow = d / h * (h - MovementRange);
    JoystickBase->SetAnchoredPosition(JoystickBase->AnchoredPosition() + follow);
    intermediateStickPosition += follow;
    Stick->SetAnchoredPosition(masked);
  } else if (shape == Shape::Square) {
    // Each axis is cut on its own: with a range of 50, (80, 20) becomes (50, 20), which gives axes
    // of 1 and 0.4.
    Vec2 held = d;
    for (int axis = 0; axis < 2; ++axis) {
      if (std::abs(d[axis]) > MovementRange) held[axis] = std::copysign(MovementRange, d[axis]);
    }
    Stick->SetAnchoredPosition(centre + held);
  } else {
    Stick->SetAnchoredPosition(centre + d / h * MovementRange);
  }
  const Vec2 offset = (Stick->AnchoredPosition() - intermediateStickPosition) * oneOverMovementRange;
  joystick->horizontalValue = std::clamp(offset.x, -1.0f, 1.0f);
  joystick->verticalValue = std::clamp(offset.y, -1.0f, 1.0f);
}

// Leaves the axis values alone, so code that sees isPointerUp can still read the last push until
// the late update.
void InputScreenJoystick::OnPointerUp(const PointerEvent&) {
  JoystickBase->SetAnchoredPosition(initialBasePosition);
  Stick->SetAnchoredPosition(initialStickPosition);
  intermediateStickPosition = initialStickPosition;
  joystick->Release();
  if (HideOnRelease) Hide(true);
}

void InputScreenJoystick::OnLateUpdate() {
  joystick->LateStep();
  // LateStep has just cleared isPointerUp, so the axes fall to zero in the first late update after
  // the release, unless persistent keeps them.
  if (persistent || joystick->isPointerDown || joystick->isPointerHold || joystick->isPointerUp) return;
  joystick->horizontalValue = joystick->verticalValue = 0;
}

void InputScreenSteering::Describe(Fields& fields) {
  fields("steeringTransform", steeringTransform).Required();
  fields("steeringSpeed", steeringSpeed);
  fields("maxSteeringAngle", maxSteeringAngle);
}

void InputScreenSteering::OnPointerDown(const PointerEvent& event) {
  lastPoint = steeringTransform->ScreenToLocal(event.position);
  InputManager::Steering.Press();
  InputManager::Steering.relativeAngle = InputManager::Steering.totalAngle = 0;
}

void InputScreenSteering::OnDrag(const PointerEvent& event) {
  const Vec2 q = steeringTransform->ScreenToLocal(event.position);
  // Clockwise on the screen is positive.
  const float a = -Math::SignedAngle(lastPoint, q);
  // A clockwise step of 10 gives a = 10 and lowers currentAngle by 10. Because each step is
  // clamped, a finger that went past the limit moves the angle back as soon as it reverses, while
  // totalAngle keeps the unclamped sum.
  currentAngle = std::clamp(currentAngle - a, -maxSteeringAngle, maxSteeringAngle);
  lastPoint = q;
  InputManager::Steering.relativeAngle = a;
  InputManager::Steering.totalAngle += a;
}

void InputScreenSteering::OnPointerUp(const PointerEvent&) {
  currentAngle = 0;
  InputManager::Steering.Release();
  InputManager::Steering.relativeAngle = InputManager::Steering.totalAngle = 0;
}

void InputScreenSteering::OnUpdate() {
  // The wheel trails its target, also on the way back to 0 after a release: at 10 degrees a
  // second, 70 degrees take 7 seconds.
  steeringAngle = Math::MoveTowards(steeringAngle, currentAngle, steeringSpeed * Time::Delta());
  const Ref<Node> wheel = steeringTransform->GetNode();
  Vec3 angles = Math::ToEuler(wheel->LocalRotation());
  angles.z = steeringAngle;
  wheel->SetLocalRotation(Math::FromEuler(angles));
}

void InputScreenSteering::OnLateUpdate() { InputManager::Steering.LateStep(); }

namespace UiEventEx {

PointerData GetTouchPointerEventData(PointerData cached) {
  const Vec2 now = Pointer::Position();
  cached.delta = now - cached.position;
  cached.position = now;
  cached.scrollDelta = Pointer::Wheel();
  cached.pressed = Pointer::IsDown();
  cached.currentRaycast = Pointer::HitTest(now);
  return cached;
}

}  // namespace UiEventEx

void UiPlayerControllerBase::OnCreate() { rect = Get<LayoutRect>(); }

// Down and Hold are each reported once, on the first two pressed frames; later frames only update
// delta and position. For a local x of 10, 12 and 15, the third frame gives a delta of 3. State
// and position are set before the callback, so a listener reads the new values.
void UiPlayerControllerBase::OnUpdate() {
  pointer = UiEventEx::GetEventData(pointer);
  const bool over = pointer.currentRaycast && pointer.currentRaycast->IsWithin(*GetNode());
  if (over && pointer.pressed && rect) {
    const Vec2 local = rect->ScreenToLocal(pointer.position);
    switch (state) {
      case State::Up:
        position = local;
        state = State::Down;
        return onStateChanged(State::Down);
      case State::Down:
        position = local;
        state = State::Hold;
        return onStateChanged(State::Hold);
      case State::Hold:
        delta = local - position;
        position = local;
        return;
    }
  }
  if (state == State::Up) return;
  state = State::Up;
  onStateChanged(State::Up);
}

}  // namespace Quorvel::Widgets

/*
 * Moves a joystick's base and stick to wherever the finger lands and turns the drag into a
 * direction. The direction is measured from intermediateStickPosition, which a press sets, a
 * following base shifts and a release puts back. Listeners hear of a new state after the positions
 * and the direction have been updated.
 */
#include "game/ui/framework/input/screen_joystick.h"

#include "engine/platform/settings.h"

namespace {

constexpr const char* kShowKey = "Joystick_ShowEnable";

void MoveTo(LayoutRect& graphic, Vec2 screenPoint) { graphic.SetPosition(graphic.ScreenToWorld(screenPoint)); }

}  // namespace

bool ScreenJoystick::ShowEnable() { return Settings::GetInt(kShowKey, 1) == 1; }

void ScreenJoystick::SetShowEnable(bool show) { Settings::SetInt(kShowKey, show ? 1 : 0); }

void ScreenJoystick::Describe(Fields& fields) {
  fields("movementRange", movementRange).Positive();
  fields("shape", shape);
  fields("hideOnRelease", hideOnRelease);
  fields("moveBase", moveBase);
  fields("snapsToFinger", snapsToFinger);
  fields("baseTransform", baseTransform).Required();
  fields("stickTransform", stickTransform).Required();
  fields("rectTransform", rectTransform);
}

void ScreenJoystick::OnCreate() {
  initialBasePosition = baseTransform->AnchoredPosition();
  initialStickPosition = intermediateStickPosition = stickTransform->AnchoredPosition();
  Hide(hideOnRelease);
}

// Also zeroes the direction, so hiding stops the steering until the next drag step. The player's
// setting is read at each call, so a change to it shows at the next one.
void ScreenJoystick::Hide(bool isHidden) {
  direction = Vec2(0);
  ShowGraphics(!isHidden && ShowEnable());
}

void ScreenJoystick::ShowGraphics(bool show) {
  baseTransform->SetActive(show);
  stickTransform->SetActive(show);
}

void ScreenJoystick::OnPointerDown(const PointerEvent& event) {
  direction = Vec2(0);
  MoveTo(*baseTransform, event.position);
  MoveTo(*stickTransform, event.position);
  intermediateStickPosition = stickTransform->AnchoredPosition();
  if (hideOnRelease) Hide(false);
  ChangeState(State::Down);
}

void ScreenJoystick::OnDrag(const PointerEvent& event) {
  MoveTo(*stickTransform, event.position);
  // Taken before the stick is pulled back. With a range of 50 and an offset of (80, 0),
  // Direction() gives 1.6; if the base follows, the next drag at the same point gives 1.
  direction = stickTransform->AnchoredPosition() - intermediateStickPosition;
  KeepStickInRange(direction);
  if (state != State::Hold) ChangeState(State::Hold);
}

void ScreenJoystick::KeepStickInRange(Vec2 offset) {
  const float length = glm::length(offset);
  // With a range of 50, (40, 40) is outside the circle, at a length of about 56.6, but inside the
  // square, where the longer axis counts.
  const float reach = shape == Shape::Circle ? length : std::max(std::abs(offset.x), std::abs(offset.y));
  if (reach <= movementRange) return;

  // The stick is already under the finger, so only the base and the centre move.
  if (moveBase && snapsToFinger) {
    const Vec2 excess = offset / length * (length - movementRange);
    baseTransform->SetAnchoredPosition(baseTransform->AnchoredPosition() + excess);
    intermediateStickPosition += excess;
  } else if (shape == Shape::Square) {
    stickTransform->SetAnchoredPosition(intermediateStickPosition + glm::clamp(offset, -movementRange, movementRange));
  } else {
    stickTransform->SetAnchoredPosition(intermediateStickPosition + offset / length * movementRange);
  }
}

void ScreenJoystick::OnPointerUp(const PointerEvent&) {
  direction = Vec2(0);
  baseTransform->SetAnchoredPosition(initialBasePosition);
  stickTransform->SetAnchoredPosition(initialStickPosition);
  intermediateStickPosition = initialStickPosition;
  if (hideOnRelease) Hide(true);
  ChangeState(State::Up);
}

void ScreenJoystick::ChangeState(State next) {
  state = next;
  if (const auto callback = onStateChanged) callback(next);  // a copy, since it may replace itself
}

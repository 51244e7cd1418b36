#pragma once

#include <functional>

#include "engine/canvas/layout_rect.h"
#include "engine/canvas/pointer.h"
#include "engine/scene/component.h"

namespace Quorvel::Widgets {

// Virtual controls that touch widgets on the screen feed, for any code to poll. They live for the whole run.
namespace InputManager {

struct Button {
  void Press();
  void Release();
  void LateStep();  // once a frame, after the frame's other work
  bool isPointerClick() const { return isPointerDown && !isPointerHold; }

  float pressTime = 0;  // game time
  bool isPointerDown = false;
  bool isPointerHold = false;
  bool isPointerUp = false;
};

struct Joystick : Button {
  Vec3 Direction3D() const;
  Vec3 Direction3DRoundedClamped() const;  // each axis -1, 0 or 1

  float verticalValue = 0;
  float horizontalValue = 0;
};

struct SteeringWheel : Button {
  float relativeAngle = 0;  // degrees, of the last drag step
  float totalAngle = 0;     // since the press
};

inline SteeringWheel Steering;
inline Joystick JoystickLeft;
inline Joystick JoystickRight;
inline Button Jump, Fire, Accelerate, Boost, Break, Left, Right, Horn;
inline Vec3 tmp3D{0};

}  // namespace InputManager

// A screen button that feeds the virtual button of its type.
class InputScreenButton final : public Component, public IPressHandler {
 public:
  static constexpr int kExecutionOrder = -100;  // marks a press as held before other late steps of the frame
  enum class Type { Jump = 0, Fire = 1, Accelerate = 2, Boost = 3, Break = 4, Left = 5, Right = 6, Horn = 7 };

  void Describe(Fields& fields) override;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
  void ShowState() const;

  bool intractable = true;
  Type type = Type::Jump;
  Ref<Node> disabledImage;
  Ref<Node> normalImage;
  Ref<Node> pressImage;
  InputManager::Button* button = nullptr;
};

// A stick on a base that feeds the left or right virtual joystick.
class InputScreenJoystick final : public Component, public IPressHandler, public IDragHandler {
 public:
  enum class JoystickHand { Left = 0, Right = 1 };
  enum class Shape { Circle = 0, Square = 1 };
  enum class ControlMovementDirection { Horizontal = 1, Vertical = 2, Both = 3 };

  void Describe(Fields& fields) override;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  void Hide(bool isHidden);
  const InputManager::Joystick& Bound() const { return *joystick; }

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
  static void MoveTo(LayoutRect& rect, Vec2 screenPoint);

  JoystickHand hand = JoystickHand::Left;
  float MovementRange = 50;
  Shape shape = Shape::Circle;
  bool HideOnRelease = false;
  bool MoveBase = true;
  bool SnapsToFinger = true;
  bool persistent = false;
  ControlMovementDirection JoystickMoveAxis = ControlMovementDirection::Both;
  Ref<LayoutRect> JoystickBase;
  Ref<LayoutRect> Stick;
  InputManager::Joystick* joystick = nullptr;
  Vec2 initialStickPosition{0};
  Vec2 initialBasePosition{0};
  Vec2 intermediateStickPosition{0};
  float oneOverMovementRange = 0;
};

// A wheel turned by a finger circling its pivot, that feeds the virtual steering wheel.
class InputScreenSteering final : public Component, public IPressHandler, public IDragHandler {
 public:
  void Describe(Fields& fields) override;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  float SteeringAngle() const { return steeringAngle; }

 private:
  void OnUpdate() override;
  void OnLateUpdate() override;

  Ref<LayoutRect> steeringTransform;
  float steeringSpeed = 10;     // degrees a second
  float maxSteeringAngle = 70;  // degrees
  Vec2 lastPoint{0};
  float currentAngle = 0;
  float steeringAngle = 0;
};

// What the pointer does this frame, as the UI sees it.
struct PointerData {
  Vec2 position{0};
  Vec2 delta{0};
  Vec2 scrollDelta{0};
  bool pressed = false;
  Ref<Node> currentRaycast;  // the topmost object under it
};

namespace UiEventEx {

PointerData GetTouchPointerEventData(PointerData cached);
inline PointerData GetEventData(PointerData cached) { return GetTouchPointerEventData(std::move(cached)); }

}  // namespace UiEventEx

// Follows one pressing pointer over its own object: Down in the first frame, Hold after, Up when it lifts or leaves.
class UiPlayerControllerBase : public Component {
 public:
  enum class State { Up = 0, Down = 1, Hold = 2 };

  State CurrentState() const { return state; }
  Vec2 Position() const { return position; }
  Vec2 Delta() const { return delta; }

  std::function<void(State)> onStateChanged = [](State) {};

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  State state = State::Up;
  Vec2 position{0};
  Vec2 delta{0};
  PointerData pointer;
  Ref<LayoutRect> rect;
};

}  // namespace Quorvel::Widgets

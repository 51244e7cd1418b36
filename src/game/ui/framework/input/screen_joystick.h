#pragma once

#include <functional>

#include "engine/canvas/layout_rect.h"
#include "engine/canvas/pointer.h"
#include "engine/scene/scene.h"

// A joystick that appears wherever its area is touched. The base and the stick share a parent and their anchors.
class ScreenJoystick final : public Component, public IPressHandler, public IDragHandler, public ISteeringArea {
 public:
  enum class Shape { Circle = 0, Square = 1 };
  enum class State { Up = 0, Down = 1, Hold = 2 };

  // The player's setting. A joystick that is not shown still steers.
  static bool ShowEnable();
  static void SetShowEnable(bool show);

  void Describe(Fields& fields) override;

  Vec2 Direction() const { return direction / movementRange; }  // may be longer than 1
  void Hide(bool isHidden);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  float SteeringReach() const override { return movementRange; }

  float movementRange = 50;  // layout units
  Shape shape = Shape::Circle;
  bool hideOnRelease = false;
  // With both, the base follows a finger that leaves the range.
  bool moveBase = true;
  bool snapsToFinger = true;
  Ref<LayoutRect> baseTransform;
  Ref<LayoutRect> stickTransform;
  Ref<LayoutRect> rectTransform;  // the touch area

  std::function<void(State)> onStateChanged;

 private:
  void OnCreate() override;

  void ShowGraphics(bool show);
  void KeepStickInRange(Vec2 offset);
  void ChangeState(State next);

  State state = State::Up;
  Vec2 direction{0};
  Vec2 initialStickPosition{0};
  Vec2 initialBasePosition{0};
  Vec2 intermediateStickPosition{0};  // the stick's centre, which moves with the base
};

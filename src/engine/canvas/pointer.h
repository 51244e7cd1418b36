#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

class Node;

// Points are screen pixels from the bottom left; LayoutRect converts them.
struct PointerEvent {
  Vec2 position;
  Vec2 delta;  // since the last event
  Vec2 pressPosition;
};

// A UI object with an enabled handler catches the pointer in its whole rectangle. An event goes to the object that was
// hit or, when that has no handler for it, to the nearest one above that has; every handler there gets it.
class IPointerHandler {
 protected:
  ~IPointerHandler() = default;
};

class IPressHandler : public virtual IPointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  // Wherever the finger lifts; also when the press turns into a drag of another object, or is cancelled.
  virtual void OnPointerUp(const PointerEvent&) {}
  // After OnPointerUp, when the finger lifted over this object and dragged nothing.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~IPressHandler() = default;
};

class IDragHandler : public virtual IPointerHandler {
 public:
  // Answer false to leave a drag that starts this way to a handler further up, if there is one.
  virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~IDragHandler() = default;
};

class IWheelHandler : public virtual IPointerHandler {
 public:
  virtual void OnWheel(Vec2 notches) = 0;  // y is positive away from the player

 protected:
  ~IWheelHandler() = default;
};

// Marks a joystick's touch area: Input::Steer presses and drags it as a finger would.
class ISteeringArea {
 public:
  virtual float SteeringReach() const = 0;  // how far to drag, in layout units

 protected:
  ~ISteeringArea() = default;
};

namespace Pointer {

// The topmost object that catches the pointer at that screen point.
Ref<Node> HitTest(Vec2 screenPoint);

Vec2 Position();  // where the finger is, or last was
bool IsDown();
Vec2 Wheel();  // this frame's notches

// The object being dragged hears no more of this gesture, not even its end.
void DropDrag();

}  // namespace Pointer

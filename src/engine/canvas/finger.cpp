/*
 * Follows one finger from press to lift, with at most one drag in between. Press finds the press
 * receiver, Move starts the drag once the finger has gone far enough, and Lift ends both and may
 * add a click. Handlers are gathered when their part of the gesture begins and are kept until it
 * ends.
 */
#include "engine/canvas/finger.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/canvas.h"

namespace {

constexpr float kDragThreshold = 14;  // layout units: a tap may wobble this much

// Takes a copy: a handler may end the gesture.
template <class Handler>
void Send(std::vector<Ref<Handler>> handlers, void (Handler::*method)(const PointerEvent&), PointerEvent event) {
  for (const Ref<Handler>& handler : handlers) {
    if (handler) Guarded([&] { (handler.Get()->*method)(event); });
  }
}

// Picks the nearest drag handler that wants this direction, going upwards; if none does, the
// nearest one gets it anyway.
Ref<Node> DragReceiver(Ref<Node> touched, Vec2 way) {
  const Ref<Node> nearest = ReceiverOf<IDragHandler>(touched);
  for (Ref<Node> node = nearest; node; node = ReceiverOf<IDragHandler>(node->Parent())) {
    const auto wants = [&](const Ref<IDragHandler>& handler) { return handler->WantsDrag(way); };
    if (std::ranges::any_of(HandlersOn<IDragHandler>(*node), wants)) return node;
  }
  return nearest;
}

}  // namespace

void Finger::Press(Vec2 point, Ref<Node> on) {
  event = {point, Vec2(0), point};
  down = mayDrag = true;
  dragged = false;
  touched = on;
  pressed = ReceiverOf<IPressHandler>(on);
  // Even with nothing to press, `touched` is set, so a drag can still begin.
  if (!pressed) return;
  pressHandlers = HandlersOn<IPressHandler>(*pressed);
  Send(pressHandlers, &IPressHandler::OnPointerDown, event);
}

void Finger::Move(Vec2 point) {
  event.delta = point - event.position;
  event.position = point;
  if (!down) return;
  if (mayDrag) BeginDrag();
  Send(dragHandlers, &IDragHandler::OnDrag, event);
}

void Finger::Lift(bool mayClick) {
  // Clearing `down` first makes a second Lift do nothing.
  if (!std::exchange(down, false)) return;
  event.delta = Vec2(0);
  // Copied because EndPress empties the list and the click comes after OnPointerUp.
  const std::vector<Ref<IPressHandler>> handlers = pressHandlers;
  EndPress();
  if (mayClick && !dragged && pressed && ReceiverOf<IPressHandler>(Pointer::HitTest(event.position)) == pressed) {
    Send(handlers, &IPressHandler::OnPointerClick, event);
  }
  Send(std::exchange(dragHandlers, {}), &IDragHandler::OnEndDrag, event);
}

// Forgets the drag without sending OnEndDrag, and allows no new one until the next Press.
void Finger::DropDrag() {
  mayDrag = false;
  dragHandlers.clear();
}

void Finger::BeginDrag() {
  const Vec2 way = event.position - event.pressPosition;
  const Ref<Node> receiver = DragReceiver(touched, way);
  // What was pressed follows the finger at once. Anything else waits, lest it steal a tap.
  const float threshold = receiver == pressed ? 0 : kDragThreshold * Canvas::ScaleFactor();
  // Measured from the press point, so slow moves add up. At a scale factor of 1.5 the threshold is
  // 21 pixels.
  if (!receiver || glm::length(way) <= threshold) return;

  mayDrag = false;
  dragged = true;
  dragHandlers = HandlersOn<IDragHandler>(*receiver);
  // A receiver outside the pressed object takes the gesture over, so OnPointerUp goes out before
  // OnBeginDrag.
  if (pressed && !receiver->IsWithin(*pressed)) EndPress();
  Send(dragHandlers, &IDragHandler::OnBeginDrag, event);
}

void Finger::EndPress() { Send(std::exchange(pressHandlers, {}), &IPressHandler::OnPointerUp, event); }

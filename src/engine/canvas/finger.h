#pragma once

#include <vector>

#include "engine/canvas/pointer.h"
#include "engine/scene/node.h"

// The enabled handlers of that kind on one object.
template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const Node& node) {
  std::vector<Ref<Handler>> handlers;
  for (const auto& component : node.Components()) {
    Handler* const handler = component->Cast<Handler>();
    if (handler && component->ActiveAndEnabled())
      handlers.push_back(Ref<Handler>::Known(handler, component->Lifetime()));
  }
  return handlers;
}

// The nearest object, from `node` upwards, with an enabled handler of that kind.
template <class Handler>
Ref<Node> ReceiverOf(Ref<Node> node) {
  while (node && HandlersOn<Handler>(*node).empty()) node = node->Parent();
  return node;
}

// Turns the presses and moves of one finger into pointer events. Points are screen pixels.
class Finger {
 public:
  void Press(Vec2 point, Ref<Node> on);
  void Move(Vec2 point);
  void Lift(bool mayClick);
  void DropDrag();

  bool IsDown() const { return down; }
  Vec2 Position() const { return event.position; }
  Vec2 PressPosition() const { return event.pressPosition; }
  Ref<Node> Touched() const { return down ? touched : nullptr; }

 private:
  void BeginDrag();
  void EndPress();

  PointerEvent event;
  bool down = false;
  bool mayDrag = false;
  bool dragged = false;
  Ref<Node> touched;
  Ref<Node> pressed;
  // Those that heard the gesture begin hear it end, even if they have been switched off since.
  std::vector<Ref<IPressHandler>> pressHandlers;
  std::vector<Ref<IDragHandler>> dragHandlers;
};

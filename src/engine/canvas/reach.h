#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

class Button;
class Graphic;
class Node;

// What a player can see and touch, for tests and scripted play. Points and boxes are screen pixels from the bottom
// left; Display::ToWindow gives what Input takes.
namespace Reach {

// The part of a UI object that is on screen and not clipped. None when it is off, faded out or out of view.
std::optional<Rect> VisibleRect(const Node& node);

// A point at which a press goes to this object: to itself, to something in it, or to the button that it is part of.
// None when it is not visible, covered, out of the pointer's way, or part of a button that does not respond.
std::optional<Vec2> TapPoint(const Node& node);

// In drawing order: the buttons that have a tap point, and the graphics that are visible and not behind something that
// catches the pointer, such as a popup's dimmer.
std::vector<Ref<Button>> Buttons();
std::vector<Ref<Graphic>> Graphics();

struct Box {
  Rect box;
  bool control;  // a button, or else words or another object asked for
};

// The boxes of what a player can tap or read: the buttons that have a tap point, and the texts with words in them that
// are visible and not behind something that catches the pointer; and, shown in the same way, the objects that
// `alsoThese` answers true for. What lies within `except` is left out.
std::vector<Box> ControlsAndTexts(const Node* except = nullptr,
                                  const std::function<bool(const Node&)>& alsoThese = nullptr);

}  // namespace Reach

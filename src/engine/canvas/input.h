#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/math.h"

// What the player does. A shell feeds it at any time; it is delivered in order at the start of the next frame.
namespace Input {

enum class Key { Enter, Backspace, Delete, Left, Right, Home, End };

// The finger, in window pixels from the top left. Move also counts while it is up: the wheel acts where it is.
void Press(Vec2 windowPoint);
void Move(Vec2 windowPoint);
void Release();
void Cancel();  // lifts the finger without a click and ends the steering, as when the window loses focus
void Wheel(Vec2 notches);
// A second finger that only a joystick feels, held in that direction (y up); zero lifts it.
void Steer(Vec2 direction);
void Back();
void Type(std::string text);  // UTF-8
void PressKey(Key key);

// True throughout the frame in which the back key went down.
bool BackPressed();
// The same, and nobody who asks later in the frame hears of it.
bool TakeBack();
Event<std::string_view>& OnTyped();
Event<Key>& OnKey();
// Every press, with its screen point, before any widget hears of it.
Event<Vec2>& OnPressed();

// For whoever runs the frames.
void Deliver();

}  // namespace Input

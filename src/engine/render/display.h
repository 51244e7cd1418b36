#pragma once

#include "engine/core/math.h"

// The screen: the part of the window that the game fills. Screen pixels count from its bottom left corner, y up.
// A window wider than 3:4 gets bars at the sides. Until a shell says otherwise it is 540 x 960.
namespace Display {

Vec2 Size();
int Width();
int Height();
float Aspect();  // width over height
Rect Bounds();
Rect SafeArea();  // what no notch covers

// For shells. Window pixels count from the top left, y down, and are real pixels on a high-DPI display too.
void SetWindowSize(int width, int height);
Vec2 WindowSize();
void SetSafeInsets(float left, float top, float right, float bottom);
Vec2 FromWindow(Vec2 windowPoint);
Vec2 ToWindow(Vec2 screenPoint);

}  // namespace Display

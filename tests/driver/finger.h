#pragma once

#include "engine/core/math.h"

class Driver;

// Gestures, in window pixels from the top left. Each runs the frames that it takes.
namespace Finger {

void Press(Driver& driver, Vec2 point);
void Move(Driver& driver, Vec2 point);
void Release(Driver& driver);
void Tap(Driver& driver, Vec2 point);
// Resting before it lifts leaves a scroll view without inertia.
void Drag(Driver& driver, Vec2 from, Vec2 to, int movingFrames, int restingFrames);

}  // namespace Finger

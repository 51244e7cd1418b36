/*
 * Builds gestures from single input events, each followed by a frame in which the game can take it
 * in. Tap and Drag are made of Press, Move and Release.
 */
#include "driver/finger.h"

#include "driver/driver.h"
#include "engine/canvas/input.h"
#include "engine/canvas/pointer.h"

namespace Finger {

void Press(Driver& driver, Vec2 point) {
  // A finger left down by an earlier line is lifted first, so that presses do not overlap.
  if (Pointer::IsDown()) Release(driver);
  driver.RequireForeground();
  Input::Press(point);
  driver.RunFrames();
}

void Move(Driver& driver, Vec2 point) {
  driver.RequireForeground();
  Input::Move(point);
  driver.RunFrames();
}

void Release(Driver& driver) {
  Input::Release();
  driver.Touched();
  driver.RunFrames();
}

void Tap(Driver& driver, Vec2 point) {
  Press(driver, point);
  Release(driver);
}

void Drag(Driver& driver, Vec2 from, Vec2 to, int movingFrames, int restingFrames) {
  Press(driver, from);
  for (int frame = 1; frame <= movingFrames; ++frame) {
    // Counting from 1, the last move lands exactly on `to`.
    Move(driver, Math::Lerp(from, to, static_cast<float>(frame) / movingFrames));
  }
  driver.RunFrames(restingFrames);
  Release(driver);
}

}  // namespace Finger

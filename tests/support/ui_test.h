#pragma once

#include <string_view>

#include "engine/canvas/layout_rect.h"
#include "support/engine_test.h"

// Base of tests that show UI objects and touch them. The screen is 720 x 1280, so a layout unit is a pixel.
class UiTest : public EngineTest {
 protected:
  UiTest();

  // Clones a template written in place under a canvas, and runs a frame.
  Ref<Node> Show(std::string_view templateJson);

  // The shallowest object of that name under the canvas.
  Ref<Node> Named(std::string_view name) const;
  Rect ScreenRectOf(std::string_view name) const { return Named(name)->Get<LayoutRect>()->ScreenRect(); }

  // These take screen points, from the bottom left, and run a frame for each step of the finger.
  void Press(Vec2 point);
  void Move(Vec2 point, int frames = 1);
  void Release();
  void Tap(Vec2 point);
  void Tap(std::string_view name) { Tap(ScreenRectOf(name).Center()); }

  Ref<Node> canvas;
};

// Of a Rect, to a hundredth of a unit.
testing::Matcher<Rect> IsBox(float left, float bottom, float right, float top);
void PrintTo(const Rect& rect, std::ostream* out);

/*
 * Builds interface pieces from JSON on a canvas and plays pointer input against them. Press, Move
 * and Release pass their events to Input and run frames before they return, so a test can check
 * the effect right after; Tap is a press and a release with frames run between them.
 */
#include "support/ui_test.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/input.h"
#include "engine/canvas/pointer.h"
#include "engine/render/display.h"

UiTest::UiTest() {
  Display::SetWindowSize(720, 1280);
  canvas = Node::Create("canvas");
  canvas->Add<Canvas>();
}

Ref<Node> UiTest::Show(std::string_view templateJson) {
  const Ref<Node> shown = Spawn(templateJson, canvas);
  RunFrames();
  return shown;
}

Ref<Node> UiTest::Named(std::string_view name) const { return canvas->FindDescendant(name); }

void UiTest::Press(Vec2 point) {
  Input::Press(Display::ToWindow(point));
  RunFrames();
}

void UiTest::Move(Vec2 point, int frames) {
  const Vec2 from = Pointer::Position();
  for (int step = 1; step <= frames; ++step) {
    // Walks evenly and ends on the point itself: from x 0 to 100 in 4 frames it visits 25, 50, 75
    // and 100.
    Input::Move(Display::ToWindow(Math::Lerp(from, point, static_cast<float>(step) / static_cast<float>(frames))));
    RunFrames();
  }
}

void UiTest::Release() {
  Input::Release();
  RunFrames();
}

void UiTest::Tap(Vec2 point) {
  Press(point);
  Release();
}

testing::Matcher<Rect> IsBox(float left, float bottom, float right, float top) {
  const auto edges = [](const Rect& rect) { return std::vector{rect.min.x, rect.min.y, rect.max.x, rect.max.y}; };
  return testing::ResultOf(edges, testing::Pointwise(testing::FloatNear(0.01f), std::vector{left, bottom, right, top}));
}

// GoogleTest finds this function by its name and uses it to show a Rect in a failure message.
void PrintTo(const Rect& rect, std::ostream* out) {
  *out << fmt::format("[{}, {}, {}, {}]", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

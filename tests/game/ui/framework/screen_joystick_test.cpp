/*
 * Drives an on-screen joystick with simulated touches and key steering, and checks the direction
 * it reports, where its two graphics stand and which states it announces. A joystick is built from
 * JSON settings, so a table row needs only those settings, a drag and the expected offsets from
 * the touch point.
 */
#include "game/ui/framework/input/screen_joystick.h"

#include <fmt/format.h>

#include "engine/canvas/input.h"
#include "game/battle/types.h"
#include "support/ui_test.h"
#include "support/vector_matchers.h"

namespace {

constexpr Vec2 kTouch{300, 400};

class ScreenJoystickTest : public UiTest {
 protected:
  ScreenJoystickTest() { RegisterBattleTypes(); }

  Ref<ScreenJoystick> ShowJoystick(std::string_view settings = "") {
    return Show(fmt::format(R"({{"LayoutRect": {{}}, "ScreenJoystick": {{{}}}, "children": {{
      "baseTransform": {{"LayoutRect": {{"size": 100}}}}, "stickTransform": {{"LayoutRect": {{"size": 40}}}}}}}})",
                            settings))
        ->Get<ScreenJoystick>();
  }
};

TEST_F(ScreenJoystickTest, ADragBeyondTheRangeMovesTheBaseOrHoldsTheStick) {
  // The base is 100 wide, giving a range of 50. By default a drag of 80 pulls the base along by
  // the extra 30, and the stick stays under the finger. Without snapping the base holds still:
  // (60, 80) has length 100 and is scaled to (30, 40), while the square shape limits each axis
  // separately, turning (70, 20) into (50, 20).
  const struct {
    const char* settings;
    Vec2 drag, base, stick;
  } cases[]{
      {"", {80, 0}, {30, 0}, {80, 0}},
      {"", {0, 30}, {0, 0}, {0, 30}},
      {R"("snapsToFinger": false)", {60, 80}, {0, 0}, {30, 40}},
      {R"("snapsToFinger": false, "shape": "Square")", {70, 20}, {0, 0}, {50, 20}},
  };
  for (const auto& [settings, drag, base, stick] : cases) {
    SCOPED_TRACE(settings);
    const Ref<ScreenJoystick> joystick = ShowJoystick(settings);
    Press(kTouch);
    Move(kTouch + drag);
    // The direction comes from the unlimited drag, so 80 reads as 1.6 even though the range is 50.
    EXPECT_THAT(joystick->Direction(), IsAbout(drag / 50.0f));
    EXPECT_THAT(ScreenRectOf("baseTransform").Center(), IsAbout(kTouch + base));
    EXPECT_THAT(ScreenRectOf("stickTransform").Center(), IsAbout(kTouch + stick));

    Release();
    EXPECT_EQ(joystick->Direction(), Vec2(0));
    EXPECT_THAT(ScreenRectOf("baseTransform").Center(), IsAbout(Vec2(360, 640)));
    joystick->GetNode()->DestroyImmediately();
  }
}

TEST_F(ScreenJoystickTest, KeysSteerItEvenWithoutItsGraphics) {
  ScreenJoystick::SetShowEnable(false);
  const Ref<ScreenJoystick> joystick = ShowJoystick();
  std::vector<ScreenJoystick::State> states;
  joystick->onStateChanged = [&](ScreenJoystick::State state) { states.push_back(state); };
  joystick->Hide(false);

  Input::Steer({-1, 0});
  // Two steered frames and one at rest account for the three states expected below, so the frame
  // counts matter.
  RunFrames(2);
  EXPECT_THAT(joystick->Direction(), IsAbout(Vec2(-1, 0)));
  EXPECT_FALSE(joystick->stickTransform->GetNode()->ActiveSelf());

  Input::Steer({0, 0});
  RunFrames();
  using enum ScreenJoystick::State;
  EXPECT_THAT(states, testing::ElementsAre(Down, Hold, Up));
}

}  // namespace

/*
 * Plays a finger on on-screen buttons, sticks, a steering wheel and a control surface through
 * Press, Move and Release. Most of the controls write into static members of InputManager, and the
 * tests read the result there as game code would. That state is shared and can outlive the widget
 * that wrote it, so the order of the cases matters. Time also counts: presses age with each frame
 * and the wheel turns at a limited speed, so checks depend on how many frames have run.
 */
#include "game/ui/framework/input/screen_controls.h"

#include "support/widget_test.h"

namespace Quorvel::Widgets {
namespace {

class ScreenControlsTest : public WidgetTest {
 protected:
  // The controls are shown centered on this point, so a press here hits them and a move by an
  // offset is the drag measured from their center.
  static constexpr Vec2 kMiddle{360, 640};

  // The extra fields follow a comma in the JSON, so at least one must be given. Doubled braces
  // come out as single ones.
  Ref<InputScreenJoystick> ShowJoystick(std::string_view fields) {
    return Show(fmt::format(
                    R"({{"LayoutRect": {{}}, "InputScreenJoystick": {{"JoystickBase": "base", "Stick": "stick",
      {}}}, "children": {{"base": {{"LayoutRect": {{"size": 120}}}}, "stick": {{"LayoutRect": {{"size": 60}}}}}}}})",
                    fields))
        ->Get<InputScreenJoystick>();
  }
  // Measured from the base and not from the screen, because the base may move along with the
  // finger.
  Vec2 StickOffset() const { return Vec2(Named("stick")->Position() - Named("base")->Position()); }
};

TEST_F(ScreenControlsTest, AButtonClicksInItsFirstFrameHoldsAfterAndCountsGameTime) {
  const Ref<Node> jump =
      Show(R"({"LayoutRect": {"size": 200}, "InputScreenButton": {"type": "Jump", "pressImage": "down"},
    "children": {"down": {}}})");
  // A reference, so later checks read the live state and not a copy.
  const InputManager::Button& button = InputManager::Jump;
  Press(kMiddle);
  EXPECT_TRUE(button.isPointerDown);
  EXPECT_TRUE(Named("down")->ActiveSelf());
  EXPECT_TRUE(button.isPointerHold) << "a frame has passed: its late step marked the press as held";
  // A click is reported only in the first frame of the press, and that one is over.
  EXPECT_FALSE(button.isPointerClick());
  RunSeconds(0.5);
  // The frame run inside Press counts too, hence the additional sixtieth of a second.
  EXPECT_NEAR(button.pressTime, 0.5 + 1.0 / 60, 0.02);
  Release();
  EXPECT_EQ(button.pressTime, 0);
  EXPECT_FALSE(button.isPointerDown || button.isPointerHold || button.isPointerUp) << "up only in its own frame";
  EXPECT_FALSE(Named("down")->ActiveSelf());

  // Not interactable: presses are ignored, releases still count.
  const Ref<Node> fire =
      Show(R"({"LayoutRect": {"size": 100}, "InputScreenButton": {"type": "Fire", "intractable": false,
    "disabledImage": "off", "normalImage": "on"}, "children": {"off": {}, "on": {}}})");
  // The picture for the disabled state takes the place of the normal one without any press.
  EXPECT_TRUE(Named("off")->ActiveSelf());
  EXPECT_FALSE(Named("on")->ActiveSelf());
  Press(kMiddle);
  EXPECT_FALSE(InputManager::Fire.isPointerDown);
  Release();
  (void)jump;
  (void)fire;
}

TEST_F(ScreenControlsTest, AStickFollowsTheFingerAndTheBaseTrailsAtTheRange) {
  const Ref<InputScreenJoystick> joystick = ShowJoystick(R"("MovementRange": 50)");
  Press(kMiddle);
  Move(kMiddle + Vec2(100, 0));
  EXPECT_NEAR(Named("stick")->Position().x, 460, 0.01f) << "under the finger";
  // The finger is 100 away and the range is 50, so the base has moved 50 after it to x = 410.
  EXPECT_NEAR(StickOffset().x, 50, 0.01f);
  // The value is the offset divided by the range, so 50 / 50 is full deflection.
  EXPECT_EQ(joystick->Bound().horizontalValue, 1);
  Release();
  EXPECT_EQ(joystick->Bound().horizontalValue, 0) << "not persistent";
}

TEST_F(ScreenControlsTest, AStickHeldWithinItsRangeByShapeAndAxes) {
  struct Case {
    const char* fields;
    Vec2 drag, stick, values;
  };
  // With a fixed base the stick stops at the range of 50. The circle cuts a drag of 100 to 50. The
  // square limits the axes separately: 80 becomes 50, 30 stays and gives 30 / 50 = 0.6. A single
  // axis drops the other: 20 / 50 = 0.4. The last drag is exactly 50 long, so it passes uncut.
  const Case cases[]{
      {R"("MoveBase": false)", {100, 0}, {50, 0}, {1, 0}},
      {R"("MoveBase": false, "shape": "Square")", {80, 30}, {50, 30}, {1, 0.6f}},
      {R"("MoveBase": false, "JoystickMoveAxis": "Horizontal")", {20, 40}, {20, 0}, {0.4f, 0}},
      {R"("MoveBase": false, "persistent": true)", {-30, 40}, {-30, 40}, {-0.6f, 0.8f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    const Ref<InputScreenJoystick> joystick = ShowJoystick(c.fields);
    Press(kMiddle);
    Move(kMiddle + c.drag);
    EXPECT_NEAR(StickOffset().x, c.stick.x, 0.01f);
    EXPECT_NEAR(StickOffset().y, c.stick.y, 0.01f);
    EXPECT_NEAR(joystick->Bound().horizontalValue, c.values.x, 1e-4f);
    EXPECT_NEAR(joystick->Bound().verticalValue, c.values.y, 1e-4f);
    Release();
    // Removed before the next case, which looks up its base and stick under the same names.
    joystick->GetNode()->DestroyImmediately();
  }
  // Works because the persistent case comes last: a release in a later case would set the values
  // to 0. They are still there although the joystick is destroyed.
  EXPECT_NEAR(InputManager::JoystickLeft.horizontalValue, -0.6f, 1e-4f) << "a persistent one keeps its values";
}

TEST_F(ScreenControlsTest, DirectionsAreUnitOrRoundedPerAxis) {
  InputManager::Joystick stick;
  stick.horizontalValue = 0.5f;
  stick.verticalValue = -0.6f;
  // Each axis is rounded by itself: 0.5 goes to 0 and -0.6 to -1. The vertical axis becomes z.
  EXPECT_EQ(stick.Direction3DRoundedClamped(), Vec3(0, 0, -1));
  EXPECT_NEAR(glm::length(stick.Direction3D()), 1, 1e-5f);
  stick.horizontalValue = stick.verticalValue = 0;
  // A centered stick has no direction to normalize and must give zero.
  EXPECT_EQ(stick.Direction3D(), Vec3(0));
}

TEST_F(ScreenControlsTest, TheWheelAsksForAtMostItsLimitAndTurnsAtItsSpeed) {
  const Ref<InputScreenSteering> steering = Show(R"({"LayoutRect": {"size": 400},
    "InputScreenSteering": {"steeringTransform": "wheel", "steeringSpeed": 35}, "children": {"wheel": {}}})")
                                                ->Get<InputScreenSteering>();
  // Grips the wheel to the right of its center; the angle is then counted from move to move.
  Press(kMiddle + Vec2(100, 0));
  Move(kMiddle + Vec2(71, 71));
  Move(kMiddle + Vec2(0, 100));  // a quarter turn, counterclockwise
  // Counterclockwise counts as negative here, while the angle of the wheel below grows.
  EXPECT_NEAR(InputManager::Steering.totalAngle, -90, 1);
  RunSeconds(1);
  // The wheel lags behind the finger: at 35 degrees per second it has turned 35 after one second.
  EXPECT_NEAR(steering->SteeringAngle(), 35, 2);
  RunSeconds(2);
  // Three seconds would allow 105 degrees and the finger asks for 90, but the wheel stops at its
  // limit of 70.
  EXPECT_NEAR(steering->SteeringAngle(), 70, 1e-3f);
  EXPECT_NEAR(Named("wheel")->LocalAngle(), 70, 1e-2f);
  Release();
  EXPECT_EQ(InputManager::Steering.totalAngle, 0);
}

TEST_F(ScreenControlsTest, AControllerGoesDownHoldAndUpWithThePressOverIt) {
  const Ref<UiPlayerControllerBase> surface =
      Show(R"({"LayoutRect": {"size": 200}, "Image": {"catchesPointer": true}, "UiPlayerControllerBase": {}})")
          ->Get<UiPlayerControllerBase>();
  std::vector<UiPlayerControllerBase::State> states;
  surface->onStateChanged = [&](UiPlayerControllerBase::State state) { states.push_back(state); };
  Press(kMiddle);
  // Two frames are held, yet Hold must be reported once, since the callback tells of changes only.
  RunFrames(2);
  Move(kMiddle + Vec2(20, 0));
  EXPECT_NEAR(surface->Delta().x, 20, 0.01f);
  Release();
  // Gives the surface a frame to go through the release, and no further state may follow Up.
  RunFrames();
  using enum UiPlayerControllerBase::State;
  EXPECT_THAT(states, testing::ElementsAre(Down, Hold, Up));
}

}  // namespace
}  // namespace Quorvel::Widgets

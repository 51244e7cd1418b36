/*
 * Runs movement, scale, rotation and color animations for known times and compares the result with
 * the curve value at that time. The fixture writes two curves as assets that the JSON extends, and
 * most expected numbers are one of them evaluated at the elapsed time. The static PlayAll and
 * StopAll act on the widgets of a kind at once, while broadcasters are reached by sending a method
 * name to their node and can narrow the call by tag. Some kinds add to the starting value and
 * others replace it, which decides both the expected number and what a stop restores.
 */
#include "engine/canvas/image.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/ui/framework/broadcasters.h"
#include "game/ui/framework/colors/color_sets.h"
#include "support/widget_test.h"

namespace Quorvel::Widgets {
namespace {

using testing::ElementsAre;

class MotionTest : public WidgetTest {
 protected:
  // The ramp climbs by 10 per second for one second. The fade takes all four channels from 0 to 1
  // in the same time, so each channel equals the elapsed time.
  MotionTest() {
    WriteAsset("_ramp.json", R"({"keys": [[0, 0], [1, 10]], "tangents": "Linear"})");
    WriteAsset("_fade.json", R"({"color": {"curve": [[0, [0, 0, 0, 0]], [1, [1, 1, 1, 1]]]}})");
  }
};

TEST_F(MotionTest, AMotionEndsWithItsCurvesUnlessOneRepeats) {
  const Ref<Node> once = Spawn(R"({"position": [5, 0], "AutoMoveAlways": {"rangeX": {"@extends": "_ramp"}}})");
  const Ref<Node> looping = Spawn(R"({"AutoScaleAlways": {"rangeX": {"@extends": "_ramp", "wrap": "Loop"}}})");
  const Ref<Node> held = Spawn(R"({"UiAutoMove": {"rangeY": {"@extends": "_ramp"}}, "LayoutRect": {}})", canvas);
  RunSeconds(0.5);
  EXPECT_NEAR(once->Position().x, 10, 0.01f);
  // Plays again from the current x of 10, so half a second later it is at 10 + 5 = 15. At its end
  // it returns to that 10 and disables itself.
  once->Get<AutoMoveAlways>()->Play(true);
  RunSeconds(0.5);
  EXPECT_NEAR(once->Position().x, 15, 0.01f);
  RunSeconds(0.7);
  EXPECT_NEAR(once->Position().x, 10, 0.01f);
  EXPECT_FALSE(once->Get<AutoMoveAlways>()->Enabled());
  // 1.7 s have passed, which is 0.7 s into the second round: the starting scale 1 plus 7.
  EXPECT_NEAR(looping->LocalScale().x, 8, 0.01f);
  // Played once from its start and not stopped, so it keeps the last value of its curve.
  EXPECT_NEAR(held->Get<LayoutRect>()->AnchoredPosition().y, 10, 0.01f);
}

TEST_F(MotionTest, RotationsAreAbsoluteOrSpeedsOnTheChosenClock) {
  const Ref<Node> absolute = Spawn(R"({"rotation": 45, "AutoRotateAlways": {"rangeZ": {"@extends": "_ramp"}}})");
  const Ref<Node> spinning = Spawn(R"({"rotation": 45, "AutoRotateAlways": {
    "additive": true, "timeMode": "UnScaledTime", "rangeZ": {"keys": [[0, 90], [1, 90]], "wrap": "Loop"}}})");
  RunSeconds(0.5);
  Time::SetScale(0);
  RunSeconds(0.5);
  // The curve value replaces the 45 degrees: 5 after half a second, and no more once time stands
  // still.
  EXPECT_NEAR(absolute->Angle(), 5, 0.01f);
  AutoRotateBase::StopAll();
  // Stopping gives the absolute rotation its old angle back, while the additive one keeps what it
  // has turned: 45 + 90 degrees per second for one second of unscaled time.
  EXPECT_NEAR(absolute->Angle(), 45, 0.01f);
  EXPECT_NEAR(spinning->Angle(), 135, 0.01f);
}

TEST_F(MotionTest, ABroadcastReachesTheStartedWidgetsOfItsKindsAndTag) {
  const Ref<Node> group = Spawn(R"({"AutoMoveBroadcaster": {"targetTag": "wave"}, "children": {
    "tagged": {"tag": "wave", "AutoMoveAlways": {"autoStart": false}},
    "ui": {"tag": "wave", "LayoutRect": {}, "UiAutoMove": {"autoStart": false}},
    "untagged": {"AutoMoveAlways": {"autoStart": false}},
    "otherKind": {"tag": "wave", "AutoScaleAlways": {"autoStart": false}},
    "neverActive": {"tag": "wave", "active": false, "AutoMoveAlways": {"autoStart": false}},
    "gone": {"tag": "wave", "AutoMoveAlways": {"autoStart": false}}}})");
  // Widgets become reachable when they start, which needs a frame. The inactive one does not start
  // and so stays out of reach.
  RunFrames();
  // Destroyed after it has started, so the broadcasts below must pass over it.
  group->Find("gone")->DestroyImmediately();
  const auto playing = [&] {
    std::vector<bool> flags;
    // Includes inactive nodes, so there are five flags in the order of the children: tagged, ui,
    // untagged, otherKind, neverActive.
    for (const auto& motion : group->GetAllInChildren<AutoMotion>(Inactive::Include))
      flags.push_back(motion->IsPlaying());
    return flags;
  };
  group->Send("PlayAll", true);
  // The broadcaster reaches both the plain and the canvas mover, but only with its tag.
  EXPECT_THAT(playing(), ElementsAre(true, true, false, false, false));
  group->Send("StopAll");
  // The static call knows no tag, so the untagged mover plays too. It covers its own kind only, so
  // the canvas mover stays still.
  AutoMoveBase::PlayAll(true);
  EXPECT_THAT(playing(), ElementsAre(true, false, true, false, false));
}

TEST_F(MotionTest, AnOnViewWidgetStepsOnlyWhileItIsDrawn) {
  Spawn(R"({"Camera": {}})");
  const Ref<Node> group = Spawn(R"({"children": {"coin#": {
    "@repeat": [{"position": [0, 0]}, {"position": [500, 0]}],
    "SpriteRenderer": {"sprite": "Art/Icons/coin"}, "AutoScaleOnView": {"rangeX": {"@extends": "_ramp"}}}}})");
  for (int frame = 0; frame < 6; ++frame) {
    RunFrames();
    // Running a frame draws nothing, so without this call neither coin would count as seen.
    Graphics::DrawFrameDry();
  }
  // Six frames are 0.1 s, where the ramp gives 1 on top of the starting scale 1. The coin at x =
  // 500 is out of view and keeps its scale.
  EXPECT_NEAR(group->Child(0)->LocalScale().x, 2, 0.01f);
  EXPECT_EQ(group->Child(1)->LocalScale().x, 1);
}

TEST_F(MotionTest, APathMoverGoesRoundAndReturnsWhenStopped) {
  const Ref<Node> rider = Spawn(R"({"Spline": {}, "children": {
    "a": {"SplinePoint": {}}, "b": {"SplinePoint": {}, "position": [0, 0, 10]},
    "rider": {"position": [7, 0], "AutoMoveOnPath": {"path": "..", "speed": 10}}}})")
                              ->Find("rider");
  RunSeconds(0.5);
  EXPECT_NEAR(rider->Position().z, 5, 0.01f);
  RunSeconds(0.7);
  // 12 units in 1.2 s on a path 10 long: the rider begins again at the first point and is 2 units
  // along. One frame covers 0.17 units, which the tolerance allows for.
  EXPECT_NEAR(rider->Position().z, 2, 0.2f);
  AutoMoveOnPath::StopAll();
  // Stopping restores the place the rider had before the path took over.
  EXPECT_EQ(rider->Position(), Vec3(7, 0, 0));
}

TEST_F(MotionTest, AColorSweepsByItsModeAndIsRestoredWhenStopped) {
  // The red and the alpha after 1.3 s.
  const std::tuple<const char*, float, float> cases[]{
      {R"("UiColorAnimation": {"@extends": "_fade"})", 0.7f, 0.7f},
      {R"("UiColorAnimation": {"@extends": "_fade", "animationMode": "Loop", "copyMode": "RGB"})", 0.3f, 0.5f},
      {R"("UiColorAnimation": {"@extends": "_fade", "animationMode": "Once", "copyMode": "Alpha"})", 0.2f, 1},
      {R"("OldUIColorAnimation": {"gradient": [[0, "#00000000"], [1, "#fff"]], "length": 2, "randomTime": false,
                                  "copyMode": "A"})",
       0.2f, 0.65f},
  };
  // The default mode swings back, so 1.3 s gives 1 - 0.3 = 0.7. Loop begins again and gives 0.3,
  // and Once stays at the end value 1. The old component spreads its gradient over 2 s: 1.3 / 2 =
  // 0.65. Channels outside the copy mode keep the 0.2 and 0.5 of the image.
  for (const auto& [component, red, alpha] : cases) {
    SCOPED_TRACE(component);
    const auto image = Spawn(fmt::format(R"({{"Image": {{"color": [0.2, 0, 0, 0.5]}}, {}}})", component))->Get<Image>();
    RunSeconds(1.3);
    EXPECT_NEAR(image->GetColor().r, red, 0.02f);
    EXPECT_NEAR(image->GetColor().a, alpha, 0.02f);
    UiColorAnimation::StopAll();
    // The stop gives the first three images their own color back. The old component is of another
    // kind, so its image must still differ, which is why the comparison is matched against the
    // presence of the component.
    EXPECT_EQ(image->GetColor() == (Color{0.2f, 0, 0, 0.5f}), static_cast<bool>(image->Get<UiColorAnimation>()));
  }
}

TEST_F(MotionTest, RenderersAreColoredThroughTheirOnlyMaterial) {
  const Ref<Node> node = Spawn(R"({"SpriteRenderer": {}, "ColorAnimationBroadcaster": {},
    "ColorAnimationAlways": {"@extends": "_fade"},
    "ColorAnimationOnView": {"@extends": "_fade", "targetMaterialElement": 1},
    "ColorSet": {"colors": ["#f00", "#00f"]}, "MaterialSet": {"materials": [{"@type": "Material"}]}})");
  const Ref<Renderer> renderer = node->Get<Renderer>();
  RunSeconds(0.5);
  EXPECT_NEAR(renderer->MaterialColor("_Color").r, 0.5f, 0.01f);
  // It asks for material element 1, while the sprite has only element 0.
  EXPECT_FALSE(node->Get<ColorAnimationOnView>()->IsPlaying());
  // Goes through the broadcaster on the same node and brings back the white the renderer had.
  node->Send("StopAll");
  EXPECT_EQ(renderer->MaterialColor("_Color"), Color::White());

  // Indices 2 and -1 lie outside the two colors and are ignored, so the blue of index 1 stays.
  for (const int index : {1, 2, -1}) node->Get<ColorSet>()->Set(index);
  EXPECT_EQ(renderer->MaterialColor("_Color"), (Color{0, 0, 1, 1}));
  node->Get<MaterialSet>()->Set(0);
  EXPECT_TRUE(renderer->SharedMaterial());

  const Ref<Node> image = Spawn(R"({"Image": {}, "UiColorSet": {"list": ["#f00", "#00f"]}})");
  // The number sent along becomes the argument of the method.
  image->Send("Set", 1);
  EXPECT_EQ(image->Get<Image>()->GetColor(), (Color{0, 0, 1, 1}));
}

}  // namespace
}  // namespace Quorvel::Widgets

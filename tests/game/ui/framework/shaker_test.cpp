/*
 * Runs shakers frame by frame and checks how far they move a node, how long they run and that they
 * put it back where it was. The tests cover position, rotation, scale and layout size, then
 * broadcasts to several shakers and the toast that uses a shake. Most of them run a frame before
 * shaking, because a shake requested before the shaker has started is dropped. Expected times
 * assume 60 frames a second.
 */
#include "game/ui/framework/effects/shaker.h"

#include "engine/canvas/layout_rect.h"
#include "game/ui/ui_toast_message.h"
#include "support/widget_test.h"

namespace Quorvel::Widgets {
namespace {

using ShakerTest = WidgetTest;

// Measures the signed turn from zero, so an angle of 350 would compare as -10.
float AngleOf(const Ref<Node>& node) { return Math::DeltaAngle(0, node->LocalAngle()); }

TEST_F(ShakerTest, AShakeIsFullThenFadesOverItsLastSecondAndEndsOnTheCapturedPose) {
  const Ref<Node> node = Spawn(R"({"position": [5, 3], "rotation": 30, "Shaker": {"rotateRange": [0, 0, 20]}})");
  RunFrames();
  node->Get<Shaker>()->Shake(3);
  float fullest = 0;
  float fadingMost = 0;
  // A range of 20 means 10 degrees to either side of the captured 30. The three seconds take 180
  // frames: full strength lasts until frame 120, and past frame 150 less than half of the fading
  // second is left, which limits the swing to 5.
  for (int frame = 1; frame < 180; ++frame) {
    RunFrames();
    const float swing = std::abs(Math::DeltaAngle(30, node->LocalAngle()));
    EXPECT_LE(swing, 10.01f) << frame;
    if (frame < 120) fullest = std::max(fullest, swing);
    if (frame > 150) fadingMost = std::max(fadingMost, swing);
    EXPECT_EQ(node->LocalPosition(), Vec3(5, 3, 0));
    EXPECT_EQ(node->LocalScale(), Vec3(1));
  }
  EXPECT_GT(fullest, 8);
  EXPECT_LE(fadingMost, 5.01f);
  // The loop ran 179 frames, so two more carry the shake past its end at 180.
  RunFrames(2);
  EXPECT_FALSE(node->Get<Shaker>()->Enabled());
  EXPECT_NEAR(AngleOf(node), 30, 1e-4f);
}

TEST_F(ShakerTest, ARenewedShakeTakesTheNewTimeAndKeepsTheFirstPose) {
  const Ref<Node> node = Spawn(R"({"position": [1, 1], "Shaker": {"moveRange": [4, 4, 0], "mode": "Perlin"}})");
  RunFrames();
  const Ref<Shaker> shaker = node->Get<Shaker>();
  shaker->Shake(3);
  RunSeconds(1);
  // The node is displaced at this moment, so capturing the pose again here would make the shake
  // end away from (1, 1). The new time replaces the two seconds left instead of adding to them:
  // the shake still runs at 1 + 1.9 = 2.9 s and is over at 3.1 s.
  shaker->Shake(2);
  RunSeconds(1.9);
  EXPECT_TRUE(shaker->IsShaking());
  RunSeconds(0.2);
  EXPECT_FALSE(shaker->IsShaking());
  EXPECT_EQ(node->LocalPosition(), Vec3(1, 1, 0));

  // A short one never reaches full strength.
  shaker->Shake(0.5f);
  for (int frame = 0; frame < 28; ++frame) {
    RunFrames();
    EXPECT_LE(glm::length(Vec2(node->LocalPosition()) - Vec2(1, 1)), 0.5f * glm::length(Vec2(4, 4)) + 1e-4f);
  }
}

TEST_F(ShakerTest, APausedGameHoldsTheShakeAndStillEndsItOnTime) {
  const Ref<Node> node = Spawn(R"({"Shaker": {"scaleRange": [0.5, 0.5, 0.5]}})");
  RunFrames();
  node->Get<Shaker>()->Shake(2);
  RunSeconds(0.3);
  Time::SetScale(0);
  RunFrames(2);
  const Vec3 held = node->LocalScale();
  // Makes sure the pause caught the node away from its rest scale; otherwise the comparison after
  // it would prove nothing.
  EXPECT_NE(held, Vec3(1));
  RunSeconds(0.5);
  EXPECT_EQ(node->LocalScale(), held);
  // The shake's clock ignores the time scale: 0.3 + 0.5 + 1.3 s and the two frames exceed its 2
  // seconds, although game time stood still for most of them.
  RunSeconds(1.3);
  EXPECT_EQ(node->LocalScale(), Vec3(1));
}

TEST_F(ShakerTest, AStretchedUiObjectKeepsItsSize) {
  const Ref<Node> node = Spawn(R"({"LayoutRect": {"margin": [100, 300]}, "UiShaker": {"sizeRange": [40, 0]}})", canvas);
  RunFrames();
  const Vec2 size = node->Get<LayoutRect>()->Size();
  node->Get<UiShaker>()->Shake(1.5f);
  float widest = 0;
  for (int frame = 0; frame < 80; ++frame) {
    RunFrames();
    const Vec2 now = node->Get<LayoutRect>()->Size();
    // Only the width has a range, 40, hence at most 20 either way; the height must stay exactly
    // equal.
    EXPECT_EQ(now.y, size.y);
    EXPECT_LE(std::abs(now.x - size.x), 20.01f);
    widest = std::max(widest, std::abs(now.x - size.x));
  }
  EXPECT_GT(widest, 10);
  RunSeconds(0.3);
  EXPECT_EQ(node->Get<LayoutRect>()->Size(), size);
}

TEST_F(ShakerTest, ABroadcastReachesTheStartedShakersOfBothKindsOrThoseOfItsTag) {
  const Ref<Node> group = Spawn(R"({"children": {
    "tagged": {"tag": "hit", "Shaker": {"moveRange": [1, 0, 0]}},
    "ui": {"tag": "hit", "LayoutRect": {}, "UiShaker": {"sizeRange": [4, 4]}},
    "plain": {"Shaker": {"moveRange": [1, 0, 0]}},
    "all": {"ShakerBroadcaster": {}}, "onlyHits": {"ShakerBroadcaster": {"targetTag": "hit"}}}})",
                                canvas);
  const auto shaking = [&] {
    std::vector<bool> flags;
    for (const char* name : {"tagged", "ui", "plain"})
      flags.push_back(group->Find(name)->Get<ShakerBase>()->IsShaking());
    return flags;
  };
  RunFrames();
  group->Find("onlyHits")->Send("ShakeAll", 1.0f);
  EXPECT_THAT(shaking(), testing::ElementsAre(true, true, false));
  // Lets the first one-second shake run out, so the next flags come from the second message alone.
  RunSeconds(1.1);
  group->Find("all")->Send("ShakeAll", 1.0f);
  EXPECT_THAT(shaking(), testing::ElementsAre(true, true, true));
}

TEST_F(ShakerTest, TwoShakersStartedTogetherSwingApartAndAShakeBeforeTheStartIsCalledOff) {
  const Ref<Node> group = Spawn(R"({"children": {"a": {"Shaker": {"moveRange": [3, 0, 0]}},
                                                 "b": {"Shaker": {"moveRange": [3, 0, 0]}}}})");
  // No frame has run yet, so the shaker has not started and this request must leave it disabled.
  group->Find("a")->Get<Shaker>()->Shake(2);
  RunFrames();
  EXPECT_FALSE(group->Find("a")->Get<Shaker>()->Enabled());
  ShakerBase::ShakeAll(2);
  RunSeconds(0.5);
  // Both have the same range and were started by the same call, so equal positions would mean they
  // share one motion.
  EXPECT_NE(group->Find("a")->LocalPosition().x, group->Find("b")->LocalPosition().x);
}

TEST_F(ShakerTest, AToastShakesItsHeadAsItComesAndStopsWhereItWas) {
  const Ref<Node> bubble = Varrow::UiToastMessage::Show("No", true, std::nullopt)->GetNode()->Find("bubble");
  // Read before a frame runs, so it is the resting place to which the bubble must return exactly.
  const float x = bubble->LocalPosition().x;
  float widest = 0;
  for (int frame = 0; frame < 24; ++frame) {
    RunFrames();
    widest = std::max(widest, std::abs(bubble->LocalPosition().x - x));
  }
  EXPECT_GT(widest, 3);
  EXPECT_LE(widest, 14.01f);
  RunSeconds(0.2);
  EXPECT_EQ(bubble->LocalPosition().x, x);
}

}  // namespace
}  // namespace Quorvel::Widgets

/*
 * Steps timers, an instantiator, clip animations, a rotator and a mesh overdraw pass through
 * simulated frames of a sixtieth of a second. Nodes are spawned from JSON, and components are then
 * driven by calling them, by sending a method name to their node, or by letting frames pass.
 * Expected values follow from frame counts and clip lengths, so changing a default delay or a clip
 * length changes the numbers in the checks. Drawing is a separate step from running frames, which
 * matters for the overdraw pass.
 */
#include <map>

#include "engine/animation/clip_player.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"
#include "game/ui/framework/animation/clip_animations.h"
#include "game/ui/framework/effects/mesh_overdraw.h"
#include "game/ui/framework/motion/old_auto_rotate.h"
#include "game/ui/framework/templates/event_timer.h"
#include "game/ui/framework/templates/instantiator.h"
#include "support/widget_test.h"

namespace Quorvel::Widgets {
namespace {

using testing::ElementsAre;

class FrameworkWidgetsTest : public WidgetTest {
 protected:
  // The instantiator test names this asset as its source, so it must be written before a node is
  // spawned.
  FrameworkWidgetsTest() { WriteAsset("Sparks/spark.json", R"({"name": "spark"})"); }

  // Clips of 2 s, 1 s and 0.5 s.
  Ref<Node> SpawnAnimated(std::string_view widget) {
    // Doubled braces come out as single ones, and the lone pair takes the widget text. That text
    // must be a complete "Name": {...} member without a trailing comma, because a comma follows it
    // here. The tracks move a child called body, which is why the node has one.
    return Spawn(fmt::format(R"({{"ClipPlayer": {{"clips": {{
      "a": {{"tracks": {{"body": {{"x": [[0, 0], [2, 1]]}}}}}},
      "b": {{"tracks": {{"body": {{"x": [[0, 0], [1, 1]]}}}}}},
      "c": {{"tracks": {{"body": {{"x": [[0, 0], [0.5, 1]]}}}}}}}}}},
      {}, "children": {{"body": {{}}}}}})",
                             widget));
  }
};

TEST_F(FrameworkWidgetsTest, AnEventTimerFiresAfterItsDelayAndThenEachIntervalOnGameTime) {
  const Ref<Node> group = Spawn(R"({"children": {
    "repeating": {"EventTimer": {}},
    "once": {"EventTimer": {"repeat": false, "startDelay": 0.5, "targetEvent": {"call": "Destroy", "on": "../gone"}}},
    "gone": {}}})");
  const Ref<EventTimer> timer = group->Find("repeating")->Get<EventTimer>();
  std::vector<int> frames;
  // Frame numbers are stored instead of times, so the checks can be exact to the frame.
  timer->TargetEvent().Subscribe([&] { frames.push_back(Time::FrameCount()); });
  const int start = Time::FrameCount();
  RunSeconds(2.5);
  // Firing about every 61 frames puts the third call near frame 183, beyond the 150 frames of 2.5
  // s.
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0] - start, 61) << "once more than a second has passed";
  EXPECT_NEAR(frames[1] - frames[0], 61, 1);
  // The event of the other timer called Destroy on this node by name, through a path relative to
  // the timer.
  EXPECT_FALSE(group->Find("gone"));
  // Without repeat, the timer disables itself after its one call.
  EXPECT_FALSE(group->Find("once")->Get<EventTimer>()->Enabled());

  // A tick leaves the countdown alone, and a stopped game stops it.
  const float left = timer->TimeLeft();
  // A direct call fires the event immediately and leaves the remaining time as it was.
  timer->Tick();
  EXPECT_EQ(frames.size(), 3u);
  EXPECT_EQ(timer->TimeLeft(), left);
  Time::SetScale(0);
  RunSeconds(3);
  EXPECT_EQ(frames.size(), 3u);
  // Stopped while time stands still: once the scale is 1 again, a running timer would fire within
  // these 3 s.
  timer->StopTimer();
  Time::SetScale(1);
  RunSeconds(3);
  EXPECT_EQ(frames.size(), 3u);
}

TEST_F(FrameworkWidgetsTest, AnInstantiatorClonesItsTemplateWhereItStands) {
  const Ref<Node> group = Spawn(R"({"children": {"holder": {},
    "here": {"position": [4, 5], "rotation": 30, "Instantiator": {"instantiateOnStart": true, "source": "Sparks/spark",
                                                                   "parent": "../holder"}}}})");
  // The clone is made when the component starts, which needs a frame.
  RunFrames();
  const Ref<Node> spark = group->Find("holder/spark");
  ASSERT_TRUE(spark);
  // The clone hangs below the holder but takes its position and angle from the instantiator, not
  // from its new parent.
  EXPECT_EQ(spark->Position(), Vec3(4, 5, 0));
  EXPECT_NEAR(spark->LocalAngle(), 30, 1e-3f);
  // The same method called by name adds a second clone and leaves the first in place.
  group->Find("here")->Send("InstantiateObject");
  EXPECT_EQ(group->Find("holder")->ChildCount(), 2);
}

TEST_F(FrameworkWidgetsTest, PlayRandomDrawsByChanceAndKeepsARunningClipWhenAsked) {
  const Ref<Node> node = SpawnAnimated(R"("SimpleAnimation": {"target": ".", "animations": [
    {"name": "a", "id": 1, "group": 3, "chance": 3}, {"name": "b", "id": 2, "group": 3, "chance": 1},
    {"name": "c", "id": 5, "group": 4}, {"name": "b", "id": 6, "group": 3, "chance": 0}]})");
  const Ref<SimpleAnimation> animation = node->Get<SimpleAnimation>();
  const Ref<ClipPlayer> player = node->Get<ClipPlayer>();
  RunFrames();

  std::map<std::string, int> drawn;
  for (int i = 0; i < 4000; ++i) {
    // Starts a clip of the other group before each draw, so that every draw has a running clip to
    // replace.
    animation->PlayById(5, false);
    ++drawn[animation->PlayRandom(3, SimpleAnimation::Mode::StopPrevious).name];
  }
  // Chances of 3 and 1 give about 3000 and 1000 of the 4000 draws. The ratio scatters by about
  // 0.11, so 0.35 allows some three standard deviations. The entry with chance 0 also plays b, so
  // drawing it would be counted there and pull the ratio down.
  EXPECT_NEAR(static_cast<double>(drawn["a"]) / drawn["b"], 3, 0.35);

  // Asked every frame to discard, it changes the clip only when the last one has run out.
  animation->PlayById(5, false);
  int changes = 0;
  std::string last = animation->PlayRandom(3, SimpleAnimation::Mode::DiscardNext).name;
  // The clips of this group last 2 s and 1 s, so in 5 s at most five can run out, and a change
  // needs one to run out.
  for (int frame = 0; frame < 60 * 5; ++frame) {
    RunFrames();
    const std::string now = animation->PlayRandom(3, SimpleAnimation::Mode::DiscardNext).name;
    changes += now != last;
    last = now;
  }
  EXPECT_LE(changes, 5);
  // Discarding protects a running clip only from its own group, so c of group 4 replaces it at
  // once.
  EXPECT_EQ(animation->PlayRandom(4, SimpleAnimation::Mode::DiscardNext).name, "c") << "another group goes at once";

  // Asked once for the clip that plays, it is not started again.
  const auto same = animation->PlayById(5, true);
  ASSERT_TRUE(same);
  EXPECT_EQ(same->name, "c");
  // Shorter than the 0.5 s of the clip, so it is still playing when it is asked for again.
  RunSeconds(0.3);
  const float elapsed = player->Elapsed();
  animation->PlayById(5, true);
  EXPECT_EQ(player->Elapsed(), elapsed);
  // With false, the same id starts over from zero.
  animation->PlayById(5, false);
  EXPECT_EQ(player->Elapsed(), 0);
  // No entry has the id 9, and the result is empty.
  EXPECT_FALSE(animation->PlayById(9, false));
  animation->Stop();
  EXPECT_FALSE(player->IsPlaying());
  // When nothing plays, the id is -1.
  EXPECT_EQ(animation->CurrentId(), -1);
}

TEST_F(FrameworkWidgetsTest, TheCheckRefusesTwoClipsOfOneId) {
  const Ref<Node> node = SpawnAnimated(R"("SimpleAnimation": {"target": ".", "animations": [
    {"name": "a", "id": 1}, {"name": "b", "id": 2}, {"name": "c", "id": 1}]})");
  std::vector<Problem> found;
  // The checker writes into the vector, so found must outlive it.
  Problems problems(found, "", "");
  node->Get<SimpleAnimation>()->Check(problems);
  // Only the later of the two entries is reported, at its index counted from zero.
  EXPECT_THAT(found, ElementsAre(Problem{"", "animations/2", "the id 1 is taken by a clip before"}));
}

TEST_F(FrameworkWidgetsTest, ASequenceBeginsWithItsSecondClipAndGoesRound) {
  const Ref<Node> node = SpawnAnimated(R"("SequentialAnimation": {"target": ".", "animations": [
    {"name": "c"}, {"name": "b"}, {"name": "c"}]})");
  std::vector<int> played;
  for (int frame = 0; frame < 60 * 4; ++frame) {
    RunFrames();
    // The index is compared, not the name, because the first and the last entry both play c.
    const int index = node->Get<SequentialAnimation>()->CurrentIndex();
    if (played.empty() || played.back() != index) played.push_back(index);
  }
  // The clips last 1, 0.5 and 0.5 s from index 1 on, so the fifth entry begins after 3 s and 4 s
  // may record more than five. If there were fewer, resize would pad with 0 and the final 2 would
  // not match.
  played.resize(5);
  EXPECT_THAT(played, ElementsAre(1, 2, 0, 1, 2));
}

TEST_F(FrameworkWidgetsTest, AnOldRotatorTurnsAtItsSpeedOnGameTime) {
  const Ref<Node> node = Spawn(R"({"rotation": 10, "OldAutoRotateAlways": {"rotation": [0, 0, 90]}})");
  RunSeconds(0.5);
  // 10 degrees at the start plus 90 per second for half a second.
  EXPECT_NEAR(node->LocalAngle(), 55, 1);
  Time::SetScale(0);
  RunSeconds(0.5);
  EXPECT_NEAR(node->LocalAngle(), 55, 1);
}

TEST_F(FrameworkWidgetsTest, AMeshDrawnInOneFrameGetsItsSecondPassInTheNext) {
  MeshOverdraw::CreateDriver();
  Spawn(R"({"Camera": {}})");
  const Ref<Node> group = Spawn(R"({"children": {"shape#": {
    "@repeat": [{"position": [0, 0]}, {"position": [1, 0]}],
    "MeshRenderer": {"mesh": {"vertices": [[0, 0], [1, 0], [0, 1]], "triangles": [0, 1, 2]}},
    "MeshOverdraw": {"meshFilter": ".", "material": {"@type": "Material"}}}}})");
  RunFrames();
  // Only drawing marks a mesh as visible. Running frames does not, as the check after the next
  // frame shows.
  Graphics::DrawFrameDry();
  const auto visible = [&] {
    return std::vector{group->Child(0)->Get<MeshOverdraw>()->IsVisible(),
                       group->Child(1)->Get<MeshOverdraw>()->IsVisible()};
  };
  EXPECT_THAT(visible(), ElementsAre(true, true));
  RunFrames();
  EXPECT_THAT(visible(), ElementsAre(false, false)) << "both drawn again, and cleared";
  // Far outside the view of the camera, so the next draw marks only the first mesh.
  group->Child(1)->SetPosition(Vec2(5000, 0));
  Graphics::DrawFrameDry();
  EXPECT_THAT(visible(), ElementsAre(true, false));
}

}  // namespace
}  // namespace Quorvel::Widgets

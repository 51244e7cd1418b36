/*
 * Drives tweens on a live node and checks how they ease, pause, end early and nest. The fixture's
 * helper makes tweens that write into one shared float. The tests advance the engine by seconds or
 * frames, then read that float or ask whether a task awaiting the tween is done.
 */
#include "engine/animation/tween.h"

#include "support/engine_test.h"

namespace {

class TweenTest : public EngineTest {
 protected:
  Tween Count(float seconds) {
    return Tween::Between(target.Get(), 10.0f, 20, seconds, [this](float next) { value = next; });
  }

  Ref<Node> target = Node::Create("target");
  float value = 0;
};

Task<> AwaitTween(Tween tween) { co_await tween; }

TEST_F(TweenTest, EasesAndEndsExactlyOnItsValue) {
  // Expected values half a second into two seconds, a quarter of the way from 10 to 20.
  // Unconfigured, the tween eases out: 1 - 0.75² = 0.4375 gives 14.375. The delayed one has not
  // written yet, so value keeps its 0.
  const std::pair<std::function<Tween(Tween)>, float> cases[] = {
      {[](Tween tween) { return tween; }, 14.375f},
      {[](Tween tween) { return tween.Eased(Ease::Linear); }, 12.5f},
      {[](Tween tween) { return tween.Eased(Ease::InOutQuad); }, 11.25f},
      {[](Tween tween) { return tween.Eased(Curve::EaseInOut(0, 0, 1, 1)); }, 11.5625f},
      {[](Tween tween) { return tween.Delayed(0.6f); }, 0},
  };
  for (const auto& [configure, atAQuarter] : cases) {
    value = 0;
    int finishes = 0;
    const Tween tween = configure(Count(2)).Then([&] { ++finishes; });
    RunSeconds(0.5);
    EXPECT_NEAR(value, atAQuarter, 1e-3);
    // 2.7 seconds in all, just past the 2.6 that the delayed tween needs.
    RunSeconds(2.2);
    EXPECT_EQ(value, 20);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(tween.Running());
  }
}

TEST_F(TweenTest, OnlyUnscaledTweensGoOnDuringAPause) {
  Time::SetScale(0);
  const Task<> scaled = AwaitTween(Count(0.5f));
  const Task<> unscaled = AwaitTween(Tween::After(target.Get(), 0.5f, {}).Unscaled());
  // An empty tween holds nobody up: awaiting it completes at once.
  EXPECT_TRUE(AwaitTween({}).Done());
  RunSeconds(0.4);
  EXPECT_FALSE(unscaled.Done());
  RunSeconds(0.2);
  EXPECT_TRUE(unscaled.Done());
  EXPECT_FALSE(scaled.Done());
  // The scaled tween has written its start value but has not moved from it.
  EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, KilledFailedOrOrphanedItReleasesItsWaiterButDoesNotFinish) {
  const auto never = [] { ADD_FAILURE() << "finished"; };
  const Tween killed = Count(1).Then(never);
  const Tween failing = Tween::Over(target.Get(), 1, [](float) { throw std::runtime_error("broken"); }).Then(never);
  // The third tween is neither killed nor failing, so only the loss of its node can end it.
  const Task<> waiters[] = {AwaitTween(killed), AwaitTween(failing), AwaitTween(Count(1).Then(never))};
  killed.Kill();
  RunFrames(5);
  // One error over five frames: a tween whose setter throws is not run again.
  EXPECT_EQ(TakeErrors().size(), 1u);
  target->DestroyImmediately();
  const float last = value;
  RunSeconds(2);
  EXPECT_EQ(value, last);
  for (const Task<>& waiter : waiters) EXPECT_TRUE(waiter.Done());
}

TEST_F(TweenTest, OneStartedByAnotherBeginsInTheNextFrame) {
  Tween::After(target.Get(), 0, [&] { Count(0); });
  RunFrames();
  EXPECT_EQ(value, 0);
  RunFrames();
  EXPECT_EQ(value, 20);
}

}  // namespace

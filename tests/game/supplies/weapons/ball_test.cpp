/*
 * Tests the ball supply: a volley shoots balls one at a time, and a ball that hits splits into a
 * ring of the next generation until the last one. Hold() restarts the battle with chosen counts
 * and durations, where the first entry belongs to the volley and the second to the split. The
 * tests then find balls by generation and check their number, directions and lifetime.
 */
#include "game/supplies/weapons/ball/ball_presenter.h"
#include "game/supplies/weapons/ball/supply_ball.h"
#include "support/supply_test.h"

using namespace Varrow;

namespace {

class BallTest : public SupplyTest {
 protected:
  // Its first volley begins on the next frame, and the next one is far off.
  void Hold(std::vector<int> counts, std::vector<float> durations) {
    if (ball) EndBattle();
    StartBattle({{"ball"}});
    ball = Logic().GetAbility<SupplyBall>();
    ball->throwingCooldown = 100;
    ball->shootingInterval = 0.1f;
    ball->counts = std::move(counts);
    ball->durations = std::move(durations);
  }

  static std::vector<Ref<BallPresenter>> Balls() { return Scene::FindAll<BallPresenter>(); }
  // Generations count from 1: the volley's balls have index 1 and their children 2.
  static std::vector<Ref<BallPresenter>> OfGeneration(int index) {
    std::vector<Ref<BallPresenter>> balls = Balls();
    std::erase_if(balls, [&](const Ref<BallPresenter>& ball) { return ball->Index() != index; });
    return balls;
  }

  Shared<SupplyBall> ball;
};

TEST_F(BallTest, AVolleyShootsItsFirstCountAndAtLeastOneBall) {
  // A count of 0 still shoots one ball.
  for (const auto& [first, shot] : {std::pair{3, 3u}, {0, 1u}}) {
    Hold({first}, {1});
    RunSeconds(0.05);
    EXPECT_TRUE(Balls().empty()) << "the first comes an interval after the volley begins";
    // With shots at 0.1, 0.2 and 0.3 seconds, the clock stands at 0.35 for three balls, halfway to
    // the next slot.
    RunSeconds(0.1 * shot);
    EXPECT_EQ(Balls().size(), shot);
    RunSeconds(1.5);
    EXPECT_TRUE(Balls().empty());
  }
}

TEST_F(BallTest, AHitSplitsABallIntoARingOfTheNextGenerationOnlyUntilTheLast) {
  Hold({1, 2}, {4, 2});
  Stats().durationIncreaseFactor = 1.5f;
  const Ref<DummyEnemy> enemy = AddEnemy({4, 0});
  RunSeconds(0.11);
  ASSERT_EQ(Balls().size(), 1u);
  const Ref<BallPresenter> parent = Balls()[0];
  const Vec2 heading = parent->MovingDirection();
  // The heading is whatever the supply chose, so the ball is placed 2 units before the enemy along
  // it, which makes the hit certain.
  parent->SetPosition(Vec2(4, 0) - heading * 2.0f);  // its path now meets the enemy

  RunSeconds(2.5 / ball->movingSpeed);
  RunFrames(2);  // one child a frame
  // One hit comes from the parent and one from each of the two children.
  EXPECT_EQ(enemy->hits, 3) << "the children begin inside it";
  EXPECT_FALSE(parent);
  const std::vector<Ref<BallPresenter>> children = OfGeneration(2);
  ASSERT_EQ(children.size(), 2u);
  // The first child keeps the parent's heading, and the second is half a turn away, 360 / 2.
  EXPECT_NEAR(Math::SignedAngle(heading, children[0]->MovingDirection()), 0, 0.01f);
  EXPECT_NEAR(std::abs(Math::SignedAngle(heading, children[1]->MovingDirection())), 180, 0.01f);
  // The second generation's 2 seconds are stretched by the factor of 1.5.
  EXPECT_FLOAT_EQ(children[0]->ActualDuration(), 3);

  // Stops shortly before the children's 3 seconds are over; the next 0.4 seconds pass that end.
  RunSeconds(2.6);
  EXPECT_EQ(OfGeneration(2).size(), 2u) << "the last generation does not split";
  RunSeconds(0.4);
  EXPECT_TRUE(Balls().empty());
}

TEST_F(BallTest, ASplitStepsByWholeDegreesAndACountOfNoneJustEndsTheBall) {
  // 360 / 7 is 51.4, and the step drops the fraction to 51 degrees. With a count of 0 the ball
  // goes without children.
  for (const auto& [split, step] : {std::pair{7, 51.0f}, {0, 0.0f}}) {
    SCOPED_TRACE(split);
    Hold({1, split}, {4, 1});
    AddEnemy({0, 0});  // under the player, where the ball begins
    RunSeconds(0.1);
    // Children appear one per frame, so the number of frames grows with the split, with a few to
    // spare.
    RunFrames(split + 5);
    const std::vector<Ref<BallPresenter>> children = OfGeneration(2);
    ASSERT_EQ(children.size(), static_cast<size_t>(split));
    for (size_t i = 1; i < children.size(); ++i) {
      EXPECT_NEAR(Math::SignedAngle(children[i - 1]->MovingDirection(), children[i]->MovingDirection()), step, 0.01f);
    }
    EXPECT_TRUE(OfGeneration(1).empty());
  }
}

}  // namespace

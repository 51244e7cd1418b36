/*
 * Checks how thrown boomerangs move, whom they hit and when they end, for the plain weapon and for
 * the cyclone it evolves into. Three tests run a simulated battle and read positions and hits from
 * the presenters found in the scene; the last one drives a single presenter directly. Supply
 * fields and player stats are changed before the first frames run, so that the throw under test
 * already uses them.
 */
#include "game/supplies/weapons/boomerang/boomerang_presenter.h"
#include "game/supplies/weapons/boomerang/supply_boomerang.h"
#include "support/supply_test.h"

using namespace Varrow;

namespace {

class BoomerangTest : public SupplyTest {
 protected:
  // Boomerangs whose node, or a parent of it, is inactive are left out, so one that has ended its
  // life no longer counts.
  static std::vector<Ref<BoomerangPresenter>> Flying() {
    std::vector<Ref<BoomerangPresenter>> flying = Scene::FindAll<BoomerangPresenter>();
    std::erase_if(flying, [](const auto& boomerang) { return !boomerang->GetNode()->ActiveInHierarchy(); });
    return flying;
  }
};

TEST_F(BoomerangTest, FliesAtCurveTimesRangeTimesSpeedAndPushesWhatItHits) {
  StartBattle({{"boomerang"}});
  const Shared<SupplyBoomerang> boomerang = Logic().GetAbility<SupplyBoomerang>();
  boomerang->movementCurve = Curve::Constant(1);
  boomerang->range = 2;
  boomerang->boomerangSpeed = 3;
  boomerang->boomerangLifeTime = 1;
  Stats().projectileSpeedFactor = 2;
  Stats().projectileRangeFactor = 1.5f;
  const Ref<DummyEnemy> enemy = AddEnemy({0, 6});  // 18 units a second away takes a third of a second
  RunFrames();
  // This has to be an assertion that stops the test, because the next line indexes the first
  // element.
  ASSERT_EQ(Flying().size(), 1u) << "the first leaves on the first tick";
  const Ref<BoomerangPresenter> thrown = Flying()[0];
  RunSeconds(0.5);
  // The speed is 1 * (2 * 1.5) * (3 * 2) = 18, so half a second covers 9 units. The tolerance
  // leaves room for a frame of travel.
  EXPECT_NEAR(thrown->Position().y, 9, 0.4f);
  EXPECT_NEAR(thrown->Position().x, 0, 1e-3f);
  EXPECT_EQ(enemy->hits, 1);
  EXPECT_NEAR(enemy->lastHit.force.y, boomerang->boomerangForceToEnemy, 0.01f);
  EXPECT_FLOAT_EQ(enemy->lastHit.attackValue, kAttack * boomerang->atkMultiplier);
  RunSeconds(0.6);
  EXPECT_FALSE(thrown->GetNode()->ActiveSelf()) << "its life is over";
}

TEST_F(BoomerangTest, TheAuthoredCurveBringsItBackThroughTheSameEnemy) {
  StartBattle({{"boomerang"}});
  const Shared<SupplyBoomerang> boomerang = Logic().GetAbility<SupplyBoomerang>();
  const Ref<DummyEnemy> enemy = AddEnemy({-4, 0});
  RunFrames();
  const Ref<BoomerangPresenter> thrown = Flying().at(0);
  // Stops just short of the end of its life, while the position still belongs to a boomerang in
  // flight.
  RunSeconds(boomerang->boomerangLifeTime - 0.1);
  EXPECT_EQ(enemy->hits, 2) << "out and back";
  EXPECT_LT(glm::length(Vec2(thrown->Position())), 2.5f) << "near the hand again";
}

TEST_F(BoomerangTest, TheCycloneSpiralsAroundTheSpotWhereItWasReleased) {
  StartBattle({{"boomerang", 5}});
  RunFrames();
  ASSERT_FALSE(Flying().empty());
  Learn("boomerang", 6);
  EXPECT_FALSE(Logic().GetAbility<SupplyBoomerang>());
  const Shared<SupplyBoomerangEvolved> cyclone = Logic().GetAbility<SupplyBoomerangEvolved>();
  RunFrames();
  const std::vector<Ref<BoomerangPresenterEvolved>> ring = Scene::FindAll<BoomerangPresenterEvolved>();
  ASSERT_EQ(ring.size(), static_cast<size_t>(cyclone->boomerangCount));
  Player().SetPosition({5, 5});  // they stay where the ring began

  // Halfway through its life the spiral has reached half its range.
  RunSeconds(cyclone->duration / 2);
  const float radius = cyclone->range / 2;
  for (size_t i = 0; i < ring.size(); ++i) {
    EXPECT_EQ(ring[i]->Center(), Vec2(0));
    EXPECT_NEAR(glm::length(Vec2(ring[i]->Position())), radius, 0.3f);
    if (i > 0) {
      // Only neighbours are compared, so the gap from the last one back to the first is not
      // measured.
      const float apart = Math::SignedAngle(Vec2(ring[i - 1]->Position()), Vec2(ring[i]->Position()));
      EXPECT_NEAR(apart, 360.0f / static_cast<float>(ring.size()), 0.5f);
    }
  }
  RunSeconds(cyclone->duration / 2 + 0.1);
  for (const auto& boomerang : ring) EXPECT_FALSE(boomerang->GetNode()->ActiveSelf());
  EXPECT_TRUE(Flying().empty()) << "the plain ones have finished";
}

TEST_F(BoomerangTest, TheSpiralIsClosedFormAndStopsAtItsEnd) {
  StartBattle({{"boomerang", 6}});
  const Shared<SupplyBoomerangEvolved> cyclone = Logic().GetAbility<SupplyBoomerangEvolved>();
  const Ref<BoomerangPresenterEvolved> one = cyclone->Take(cyclone->boomerangTemplate, {0, 0});
  one->Setup(0.5f, 90, 4, 2, Curve::Constant(1));
  // Time 1 of 2 is progress 0.5, so the distance is 0.5 * 4 = 2, pointing left.
  EXPECT_NEAR(one->GetBoomerangPosition(1).x, -2, 1e-4f);  // a quarter turn on from straight up, halfway out
  EXPECT_NEAR(one->GetBoomerangPosition(1).y, 0, 1e-4f);
  EXPECT_EQ(one->GetBoomerangPosition(3), one->GetBoomerangPosition(2)) << "the progress is clamped";
}

}  // namespace

/*
 * Checks how many bolts a series brings, where they land, and that the strike comes some time
 * after a bolt appears. The first test attaches a weapon with its own settings; the others call
 * Hold first and then Lighting, which sends a bolt without waiting for the cooldown. Hits are read
 * after enough time has run for the strikes to land.
 */
#include "game/supplies/weapons/thunderbolt/supply_thunderbolt.h"
#include "game/supplies/weapons/thunderbolt/thunderbolt_presenter.h"
#include "support/supply_test.h"

using namespace Varrow;

namespace {

class ThunderboltTest : public SupplyTest {
 protected:
  void Hold(int level) {
    StartBattle({{"thunderbolt", level}});
    bolt = Logic().GetAbility<SupplyThunderbolt>();
    bolt->cooldown = 2;
    bolt->shootingInterval = 0.25f;
  }

  static size_t Bolts() { return Scene::FindAll<ThunderBoldPresenter>().size(); }

  Shared<SupplyThunderbolt> bolt;
};

TEST_F(ThunderboltTest, ASeriesRoundsItsCountUpAndBeginsAtOnce) {
  // A count of 2.5 gives three strikes and a count of 0 still gives one. The cooldown of 10 s
  // keeps a second series out of the 5.3 s observed.
  for (const auto& [count, strikes] : {std::pair{2.5f, 3}, {0.0f, 1}}) {
    SCOPED_TRACE(count);
    StartBattle();
    const Ref<DummyEnemy> enemy = AddEnemy({2, 0});
    Attach(fmt::format(R"({{"@type": "SupplyThunderbolt", "id": 31, "lightingCount": {}, "cooldown": 10,
                           "shootingInterval": 0.25, "detectionRange": 5, "detectionLayers": ["Enemy"],
                           "presenterTemplate": "Supplies/Templates/Thunderbolt/bolt"}})",
                       count));
    RunSeconds(0.3f);
    EXPECT_EQ(Bolts(), 1u);  // the first strike comes an interval after the attach
    RunSeconds(5);
    EXPECT_EQ(enemy->hits, strikes);
    EndBattle();
  }
}

TEST_F(ThunderboltTest, EachStrikeLandsOnAShapeInRangeOrNearThePlayer) {
  Hold(1);
  bolt->cooldown = 100;
  RunSeconds(1.5f);  // the first series is over
  const Ref<DummyEnemy> enemy = AddEnemy({3, 0});
  bolt->detectionRange = 4;
  for (int strike = 0; strike < 5; ++strike) {
    // No time passes between these calls, so the five bolts are in the air together and are
    // counted after one run.
    bolt->Lighting();
    EXPECT_EQ(bolt->TargetPosition(), Vec2(3, 0));
  }
  RunSeconds(0.6f);
  EXPECT_EQ(enemy->hits, 5);
  EXPECT_FLOAT_EQ(enemy->lastHit.attackValue, kAttack * bolt->atkMultiplier);
  EXPECT_EQ(enemy->lastHit.force, Vec2(0));

  enemy->GetNode()->Destroy();
  RunFrames();
  // Repeated because a single point within the radius would say little about the limit; with no
  // enemy left, the distance is measured from the player at the origin.
  for (int strike = 0; strike < 20; ++strike) {
    bolt->Lighting();
    EXPECT_LE(glm::length(bolt->TargetPosition()), SupplyThunderbolt::kFallbackRadius);
  }
}

TEST_F(ThunderboltTest, TheEvolvedBoltBlastsTooAndAPauseHoldsTheStrike) {
  Hold(6);
  ASSERT_TRUE(bolt->hasBlast);
  const Ref<DummyEnemy> enemy = AddEnemy({1, 0});
  bolt->Lighting();
  EXPECT_EQ(Bolts(), 2u);

  Time::SetScale(0);
  // With the time scale at 0 these seconds do not bring the strike nearer; it lands once the scale
  // is back at 1.
  RunSeconds(1);
  EXPECT_EQ(enemy->hits, 0);
  Time::SetScale(1);
  RunSeconds(1);
  EXPECT_EQ(enemy->hits, 2);  // bolt and blast, each with the level's multiplier
  EXPECT_FLOAT_EQ(enemy->damageTaken, 2 * kAttack * bolt->atkMultiplier);
  EXPECT_EQ(Bolts(), 0u);
}

}  // namespace

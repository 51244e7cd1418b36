/*
 * Tests the blade supply, from plain slashes that alternate in direction to the king blade of
 * level 6 with its extra wave. Slashes come one hitInterval apart and are removed after flying
 * their range, so the tests step time to just after a launch or a flight's end and look at the
 * presenters and the hits on dummy enemies.
 */
#include "engine/render/world_bar.h"
#include "game/supplies/weapons/blade/blade_presenter.h"
#include "game/supplies/weapons/blade/supply_blade.h"
#include "support/supply_test.h"

using namespace Varrow;

namespace {

class BladeTest : public SupplyTest {
 protected:
  static std::vector<Ref<BladePresenter>> Flying() { return Scene::FindAll<BladePresenter>(); }
};

TEST_F(BladeTest, SlashesAlternateAndEachCutsAllOnItsWayAndPushesAway) {
  StartBattle();
  const std::array ahead{AddEnemy({2, 0}), AddEnemy({4, 0.5f})};
  const Ref<DummyEnemy> behind = AddEnemy({-3, 0});
  // Fixed numbers make the timing plain: slashes at 0.2, 0.4 and 0.6 seconds, each flying 5 / 10 =
  // 0.5 seconds, are all over by 1.1. The cooldown of 10 keeps a second series out of the 1.5
  // seconds.
  const Shared<SupplyBlade> blade = Attach(R"({"@type": "SupplyBlade", "id": 32, "hitCount": 3, "hitInterval": 0.2,
      "cooldown": 10, "bladeSpeed": 10, "bladeRange": 5, "forceToEnemy": 50, "atkMultiplier": 2,
      "weaponVisual": "Supplies/Templates/Blade/held", "bladePresenterTemplate": "Supplies/Templates/Blade/slash"})")
                                        .As<SupplyBlade>();
  RunSeconds(1.5f);

  for (const Ref<DummyEnemy>& enemy : ahead) EXPECT_EQ(enemy->hits, 2);  // forward, backward, forward
  EXPECT_EQ(behind->hits, 1);
  EXPECT_FLOAT_EQ(behind->lastHit.attackValue, kAttack * 2);
  EXPECT_NEAR(behind->lastHit.force.x, -50, 1e-3f);  // from the player to the enemy
  // The push has the same strength at any distance; this is its vertical part, 50 * 0.5 / 4.03, or
  // about 6.2.
  EXPECT_NEAR(ahead[1]->lastHit.force.y, 50 * 0.5f / glm::length(Vec2(4, 0.5f)), 1e-3f);
  EXPECT_TRUE(Flying().empty());  // each flew its range and went
}

TEST_F(BladeTest, ALongerDurationFliesFurtherAndTheBarFillsMeanwhile) {
  StartBattle({{"blade"}});
  const Shared<SupplyBlade> blade = Logic().GetAbility<SupplyBlade>();
  const Ref<WorldBar> bar = Player().GetNode()->FindDescendant("cooldownBar")->Get<WorldBar>();
  RunSeconds(blade->hitInterval + 0.03f);  // the first series begins at once
  ASSERT_EQ(Flying().size(), 1u);
  const Ref<BladePresenter> slash = Flying()[0];
  // Changed while the slash is already in the air, so the longer duration has to reach flying
  // blades too.
  Stats().durationIncreaseFactor = 1.5f;
  const float life = blade->bladeRange / blade->bladeSpeed;
  // At 1.3 times its normal life the slash is beyond its plain range but within the stretched 1.5;
  // the next 0.3 takes it past that.
  RunSeconds(1.3f * life);
  ASSERT_TRUE(slash);
  EXPECT_GT(slash->Position().x, blade->bladeRange);
  RunSeconds(0.3f * life);
  EXPECT_FALSE(slash);
  // The bar counts from the slash and not from the start of the series, so hitInterval does not
  // appear in the sum.
  EXPECT_NEAR(bar->Value(), (0.03f + 1.6f * life) / blade->ActualCooldown(), 0.04f);
}

TEST_F(BladeTest, TheKingBladeReplacesThePlainOneAndAddsAWave) {
  StartBattle({{"blade", 5}});
  const Ref<DummyEnemy> enemy = AddEnemy({2, 0});
  Learn("blade", 6);
  ASSERT_EQ(Logic().GetAbility<SupplyBlade>(), nullptr);
  const Shared<SupplyKingBlade> king = Logic().GetAbility<SupplyKingBlade>();
  ASSERT_TRUE(king);
  // A single slash per series leaves exactly one slash and one wave to count.
  king->hitCount = 1;
  RunFrames();                                                           // the replaced ones go
  // Inactive nodes are searched too, so a hidden leftover of the plain blade would be found.
  EXPECT_EQ(Scene::FindAll<BladeVisual>(Inactive::Include).size(), 1u);  // one blade in hand
  RunSeconds(king->hitInterval + 0.05f);
  ASSERT_EQ(Flying().size(), 2u);  // the slash and its wave
  RunSeconds(0.5f);
  // The slash and the wave each hit once.
  EXPECT_EQ(enemy->hits, 2);
  EXPECT_FLOAT_EQ(enemy->lastHit.attackValue, kAttack * king->atkMultiplier);  // its multiplier alone
}

}  // namespace

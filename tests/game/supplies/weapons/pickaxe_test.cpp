/*
 * Tests a pickaxe that strikes in a cone from the player and in a circle around its hit presenter,
 * and checks the cooldown bar. The weapon is attached from settings written out here, so the
 * angles and distances in the tests follow from those numbers and not from game data. Enemies are
 * placed just inside or outside a limit, and their hit counts show which shape reached them.
 */
#include "engine/render/world_bar.h"
#include "game/supplies/weapons/pickaxe/pickaxe_presenter.h"
#include "game/supplies/weapons/pickaxe/supply_pickaxe.h"
#include "support/supply_test.h"

using namespace Varrow;

namespace {

class PickaxeTest : public SupplyTest {
 protected:
  PickaxeTest() {
    StartBattle();
    // The tests depend on these values: the cone reaches 6 units and opens 60 degrees in all, and
    // the circle has a radius of 1.
    pickaxe = Attach(R"({"@type": "SupplyPickaxe", "id": 33, "damageRange": 6, "damageAngle": 60,
        "circleDamageRange": 1, "hitCooldown": 1, "forceToEnemy": 40, "atkMultiplier": 2,
        "pickaxeVisualTemplate": "Supplies/Templates/Pickaxe/held",
        "hitPresenterTemplate": "Supplies/Templates/Pickaxe/hit"})")
                  .As<SupplyPickaxe>();
  }

  // Off the facing (right) by that many degrees, at that distance from the player.
  Ref<DummyEnemy> AddAt(float degrees, float distance) { return AddEnemy(Math::Direction(degrees) * distance); }

  Shared<SupplyPickaxe> pickaxe;
};

TEST_F(PickaxeTest, TheConeOpensFromThePlayerAndTheCircleStrikesAllAround) {
  // A cone of 60 degrees opens 30 to each side of the facing, so 29 is in and 31 is out.
  const Ref<DummyEnemy> inside = AddAt(29, 4);
  const Ref<DummyEnemy> outside = AddAt(31, 4);
  // At 0.6 behind the circle's centre it is within the radius of 1 but not in the cone, hence a
  // single hit.
  const Ref<DummyEnemy> behindButClose = AddEnemy(Vec2(pickaxe->HitPresenter()->Position()) + Vec2(-0.6f, 0));
  const Ref<DummyEnemy> bothWays = AddEnemy(Vec2(pickaxe->HitPresenter()->Position()) + Vec2(0.5f, 0));
  RunFrames();  // the first strike comes on the first tick

  EXPECT_EQ(inside->hits, 1);
  EXPECT_EQ(outside->hits, 0);
  EXPECT_EQ(behindButClose->hits, 1);
  EXPECT_EQ(bothWays->hits, 2);  // in the cone and in the circle
  EXPECT_FLOAT_EQ(inside->lastHit.attackValue, kAttack * 2);
  EXPECT_NEAR(glm::length(inside->lastHit.force), 40, 1e-3f);
  EXPECT_NEAR(Math::AngleOf(inside->lastHit.force), 29, 1);  // towards the one that is hit

  // A full turn takes in the enemy at 180 degrees as well as the one at 31 that was missed before;
  // 1.1 s holds one more strike.
  pickaxe->damageAngle = 360;
  const Ref<DummyEnemy> behind = AddAt(180, 5);
  RunSeconds(1.1f);
  EXPECT_EQ(behind->hits, 1);
  EXPECT_EQ(outside->hits, 1);
}

TEST_F(PickaxeTest, TheBarRestartsAfterEachStrikeAndRidesWithThePlayer) {
  const Ref<WorldBar> bar = Player().GetNode()->FindDescendant("cooldownBar")->Get<WorldBar>();
  RunFrames();
  EXPECT_EQ(bar->Value(), 1);  // full at the strike
  RunFrames();
  EXPECT_LT(bar->Value(), 0.1f);
  RunSeconds(0.5f);
  EXPECT_NEAR(bar->Value(), 0.5f, 0.05f);

  const Vec3 offset = pickaxe->HitPresenter()->Position() - Player().Position();
  Player().SetPosition(Vec2(10, 3));
  RunFrames();
  EXPECT_LT(glm::distance(pickaxe->HitPresenter()->Position() - Player().Position(), offset), 1e-4f);

  const Ref<AxeHitPresenter> hit = pickaxe->HitPresenter();
  // The fixture still holds the ability, so its presenters must go because of the removal and not
  // because the last reference is dropped.
  Logic().RemoveAbility<SupplyPickaxe>();
  RunFrames();
  EXPECT_FALSE(hit);
  EXPECT_TRUE(Scene::FindAll<PickaxePresenter>().empty());
}

}  // namespace

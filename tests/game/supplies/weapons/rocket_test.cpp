/*
 * Fires rockets along a line of enemies and reads from their hit counts how contacts, the final
 * blast and the lifetime work together. Most tests use Launch, which spawns a rocket directly and
 * sets its contacts, life and blast radius, so the result does not depend on the weapon's own aim.
 * These rockets fly to the right at 10 units a second, far above the player. The last test starts
 * a fresh battle to watch the weapon's own volley.
 */
#include "game/supplies/weapons/rocket/rocket_presenter.h"
#include "game/supplies/weapons/rocket/supply_rocket.h"
#include "support/supply_test.h"

using namespace Varrow;

namespace {

class RocketTest : public SupplyTest {
 protected:
  static constexpr Vec2 kRange{0, 30};  // above the player, away from the rocket that it launches by itself

  RocketTest() {
    StartBattle({{"rocket"}});
    supply = Logic().GetAbility<SupplyRocket>();
    supply->lunchCooldown = 100;
  }

  // Does what a volley would do for one rocket, with a fixed start and direction. The template
  // comes from the supply, so the battle must still be running.
  Ref<RocketPresenter> Launch(int contacts, float life = 5, float blast = 2) {
    const Ref<RocketPresenter> rocket = supply->Spawn(supply->presenterTemplate, kRange);
    rocket->Setup(kRange, {10, 0}, blast, life, contacts);
    return rocket;
  }

  static int Hits(const std::vector<Ref<DummyEnemy>>& enemies) {
    int hits = 0;
    for (const Ref<DummyEnemy>& enemy : enemies) hits += enemy->hits;
    return hits;
  }

  Shared<SupplyRocket> supply;
};

TEST_F(RocketTest, PiercesSinglyAndExplodesOnItsLastContactOverAllThatIsNear) {
  const std::vector<Ref<DummyEnemy>> line{AddEnemy(kRange + Vec2(2, 0)), AddEnemy(kRange + Vec2(4, 0)),
                                          AddEnemy(kRange + Vec2(6, 0)), AddEnemy(kRange + Vec2(9, 0))};
  const Ref<DummyEnemy> aside = AddEnemy(kRange + Vec2(6, 1.5f));
  aside->GetNode()->SetLayer(Layers::Index("Box"));  // no target of the search, but in the blast
  // The contacts are used up at 2, 4 and 6 units. The blast of radius 2 at about 6 reaches back to
  // the enemy at 4, but neither to the one at 2 nor to the one at 9.
  const Ref<RocketPresenter> rocket = Launch(3);
  RunSeconds(0.8);
  EXPECT_FALSE(rocket);
  EXPECT_EQ(line[0]->hits, 1);
  EXPECT_EQ(line[1]->hits, 2) << "a single hit, then the blast";
  EXPECT_EQ(line[2]->hits, 1) << "the last contact takes the blast alone";
  EXPECT_EQ(line[3]->hits, 0);
  EXPECT_EQ(aside->hits, 1);
  EXPECT_FLOAT_EQ(aside->lastHit.attackValue, kAttack * supply->atkMultiplier);
  EXPECT_EQ(aside->lastHit.force, Vec2(0));
}

TEST_F(RocketTest, ABossBodyTakesTheContactsThatAreLeftAtOnce) {
  const Ref<DummyEnemy> first = AddEnemy(kRange + Vec2(2, 0));
  const Ref<DummyEnemy> boss = AddEnemy(kRange + Vec2(5, 0));
  boss->type = EntityType::BossEnemy;
  // The first enemy takes one of the three contacts and leaves two for the boss. The small blast
  // cannot reach back 3 units to hit the first one again.
  Launch(3, 5, 0.6f);
  RunSeconds(0.8);
  EXPECT_EQ(first->hits, 1);
  EXPECT_EQ(boss->hits, 3) << "two contacts and the blast";
}

TEST_F(RocketTest, ANegativeLifeIsTenSecondsWhateverTheFactor) {
  Stats().durationIncreaseFactor = 2;
  const Ref<DummyEnemy> wall = AddEnemy(kRange + Vec2(100.5f, 0), 1e9f);
  // A life of -1 becomes 10 s and is not doubled by the factor. By then the rocket has flown about
  // 100 units, which puts the enemy at 100.5 within its blast.
  const Ref<RocketPresenter> rocket = Launch(1, supply->ScaledDuration(-1));
  RunSeconds(9.9);
  EXPECT_TRUE(rocket);
  RunSeconds(0.2);
  EXPECT_FALSE(rocket);
  EXPECT_EQ(wall->hits, 1) << "it explodes where it stands";
}

TEST_F(RocketTest, AVolleyOfNoneStillLaunchesOneAtTheNearest) {
  // The fixture's battle is replaced so that the count can be set before the first volley; the
  // supply has to be fetched again, since the old one belongs to the ended battle.
  EndBattle();
  StartBattle({{"rocket"}});
  supply = Logic().GetAbility<SupplyRocket>();
  supply->rocketCount = 0;
  supply->lunchCooldown = 100;
  const Ref<DummyEnemy> target = AddEnemy({0, -5});
  RunSeconds(supply->shootingInterval + 0.05);
  ASSERT_EQ(Scene::FindAll<RocketPresenter>().size(), 1u);
  EXPECT_NEAR(Scene::FindFirst<RocketPresenter>()->GetNode()->Up().y, -1, 1e-4f);
  RunSeconds(1);
  EXPECT_EQ(target->hits, 1);
  EXPECT_TRUE(Scene::FindAll<RocketPresenter>().empty());
}

}  // namespace

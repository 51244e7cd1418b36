/*
 * Attaches a damage zone to a battle, places dummy enemies at known distances and compares the
 * strikes they count with the zone's settings. Time moves on through RunFrames and RunSeconds, so
 * a position is set first and its effect read after a run. The plain zone is reached through its
 * ability; the evolved one takes that ability's place, and its test looks for presenters in the
 * scene instead.
 */
#include "game/data/factory.h"
#include "game/framework/ext/scene_node_ex.h"
#include "game/supplies/weapons/hit_zone/hit_zone_presenter.h"
#include "game/supplies/weapons/hit_zone/supply_hit_zone.h"
#include "support/supply_test.h"

using namespace Varrow;

namespace {

class HitZoneTest : public SupplyTest {
 protected:
  // Needs an attached SupplyHitZone, because after the evolution GetAbility returns null and there
  // is no presenter to ask for.
  static Ref<HitZonePresenter> Zone() { return Logic().GetAbility<SupplyHitZone>()->Presenter(); }
};

TEST_F(HitZoneTest, ItShowsItsLevelStrikesAtOnceWithItsMultiplierAndFollowsThePlayer) {
  StartBattle({{"hit_zone", 2}});
  const Ref<DummyEnemy> enemy = AddEnemy({1, 0});
  Learn("hit_zone", 3);
  const Shared<SupplyHitZone> zone = Logic().GetAbility<SupplyHitZone>();
  EXPECT_EQ(Quorvel::SceneNodeEx::GetActiveChild(Zone()->GetNode()), 2);
  EXPECT_EQ(Quorvel::SceneNodeEx::GetActiveChildCount(Zone()->GetNode()), 1);
  ASSERT_EQ(enemy->hits, 1);  // the strike of its set-up
  EXPECT_FLOAT_EQ(enemy->lastHit.attackValue, kAttack * zone->atkMultiplier);

  Player().SetPosition(Vec2(20, 0));
  RunFrames();
  EXPECT_EQ(Vec2(Zone()->Position()), Vec2(20, 0));
}

TEST_F(HitZoneTest, ItStrikesOnEntryAndThenEveryPeriodOfPhysicsTime) {
  StartBattle();
  Attach(R"({"@type": "SupplyHitZone", "id": 34, "areaRange": 2, "damageCooldown": 0.5,
             "hitZoneTemplate": "Supplies/Templates/HitZone/zone"})");
  const Ref<DummyEnemy> enemy = AddEnemy({8, 0});
  RunSeconds(0.2f);
  enemy->SetPosition(Vec2(1.5f, 0));
  RunFrames(2);
  EXPECT_EQ(enemy->hits, 1);
  RunSeconds(2.02f);
  // Four more periods of 0.5 s fit into 2.02 s, so 1 + 4 = 5; the extra 0.02 s leaves room for the
  // last one.
  EXPECT_EQ(enemy->hits, 5);

  // The range factor grows the zone's look within a second, and not the reach of its strike.
  Stats().projectileRangeFactor = 2;
  // At 3 units the enemy is beyond areaRange 2 but within the doubled look of 4, which tells the
  // two apart.
  enemy->SetPosition(Vec2(3, 0));
  RunSeconds(1.1f);
  EXPECT_EQ(Zone()->GetNode()->LocalScale(), Vec3(2));
  const int hits = enemy->hits;
  Zone()->Attack();
  EXPECT_EQ(enemy->hits, hits);
}

TEST_F(HitZoneTest, TheEvolvedZoneReplacesThePlainOneAndSlowsByItsShare) {
  StartBattle({{"hit_zone", 5}});
  Learn("hit_zone", 6);
  ASSERT_EQ(Logic().GetAbility<SupplyHitZone>(), nullptr);
  const Shared<SupplyHitZoneEvolve> frost = Logic().GetAbility<SupplyHitZoneEvolve>();
  EXPECT_FLOAT_EQ(Stats().enemySlowdownFactor, frost->slowdownFactor);
  EXPECT_EQ(Scene::FindAll<HitZonePresenter>().size(), 1u);

  const Ref<DummyEnemy> enemy = AddEnemy({12, 0});
  RunFrames();
  enemy->SetPosition(Vec2(1, 0));
  RunFrames(2);
  EXPECT_GE(enemy->hits, 1);
  EXPECT_FLOAT_EQ(enemy->speedShare, 1 - frost->slowdownFactor);  // a share of speed that is left
  enemy->SetPosition(Vec2(12, 0));
  RunFrames(2);
  EXPECT_EQ(enemy->speedShare, 1);

  // Each frost zone adds its share for good, up to all of it.
  for (int more = 0; more < 2; ++more) Logic().AddAbility(Factory::Supplies().GetUpgradeConfig(frost->id, 6));
  // Three shares are in force, the learned one and two more: a share of 0.2 would give 0.6, while
  // one of 0.4 stops at 1 instead of 1.2.
  EXPECT_FLOAT_EQ(Stats().enemySlowdownFactor, std::min(1.0f, 3 * frost->slowdownFactor));
  EXPECT_EQ(Scene::FindAll<HitZonePresenter>().size(), 1u);
}

}  // namespace

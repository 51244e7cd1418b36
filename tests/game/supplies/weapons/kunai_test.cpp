/*
 * Checks how thrown kunai choose a target, hit, fly and expire, and how the cooldown bar follows a
 * volley. The fixture starts a battle with the weapon held and sets its cooldown to one second.
 * Two tests let the battle run in scene time; the volley test calls Tick by hand, so that it moves
 * the weapon's clock alone and no shot flies off between its counts.
 */
#include "engine/render/world_bar.h"
#include "game/supplies/weapons/kunai/kunai_presenter.h"
#include "game/supplies/weapons/kunai/supply_kunai.h"
#include "support/supply_test.h"

using namespace Varrow;

namespace {

class KunaiTest : public SupplyTest {
 protected:
  KunaiTest() {
    StartBattle({{"kunai"}});
    kunai = Logic().GetAbility<SupplyKunai>();
    kunai->throwingCooldown = 1;
  }

  static size_t InFlight() { return Scene::FindAll<KunaiPresenter>().size(); }

  Shared<SupplyKunai> kunai;
};

TEST_F(KunaiTest, HitsOnlyTheNearestEnemyOnceAndPushesItAway) {
  const Ref<DummyEnemy> far = AddEnemy({0, 7});
  const std::array near{AddEnemy({0, -4}), AddEnemy({0, -4})};
  RunSeconds(1.8);

  EXPECT_EQ(far->hits, 0);
  ASSERT_EQ(near[0]->hits + near[1]->hits, 1);
  // One of the two was hit, so the hits of near[1], 0 or 1, are also the index of the enemy that
  // took the hit. The assertion above keeps that index in range.
  const MessageData::AttackData& hit = near[near[1]->hits]->lastHit;
  EXPECT_FLOAT_EQ(hit.attackValue, kAttack * kunai->atkMultiplier);
  EXPECT_NEAR(hit.force.y, -kunai->force, 0.01f);
  EXPECT_EQ(DamageDealtBy("kunai"), hit.attackValue);
  EXPECT_EQ(InFlight(), 0u);
  EXPECT_FALSE(Scene::Find("explodeParticle"));
}

TEST_F(KunaiTest, WithoutATargetItFliesAlongTheFacingForThirtySeconds) {
  Stats().projectileSpeedFactor = 2;
  Stats().projectileRangeFactor = 3;
  AddEnemy({0, kunai->detectionRange + 1});
  kunai->ShootKunai();
  const Ref<KunaiPresenter> thrown = Scene::FindFirst<KunaiPresenter>();
  EXPECT_EQ(thrown->GetNode()->LocalScale(), Vec3(3));
  RunSeconds(29.9);
  EXPECT_NEAR(thrown->Position().x, kunai->flyingSpeed * 2 * 29.9f, 1);
  EXPECT_NEAR(thrown->GetNode()->Up().x, 1, 1e-4f);
  RunSeconds(0.2);
  EXPECT_FALSE(thrown);
}

TEST_F(KunaiTest, AVolleyRoundsItsCountUpAndHoldsTheCooldown) {
  const Ref<WorldBar> bar = Player().GetNode()->FindDescendant("cooldownBar")->Get<WorldBar>();
  kunai->shootingInterval = 0.25f;
  for (const auto& [count, throws] : {std::pair{0.0f, 1u}, {2.5f, 3u}}) {
    kunai->kunaiCount = count;
    const size_t before = InFlight();
    kunai->Tick(0.5f);
    EXPECT_EQ(bar->Value(), 0.5f);
    kunai->Tick(0.5f);
    EXPECT_EQ(bar->Value(), 1);
    for (size_t thrown = 0; thrown < throws; ++thrown) {
      // Counted before each tick: the full bar itself throws nothing, and each interval of 0.25 s
      // after it adds one. A count of 2.5 gives 3 throws, a count of 0 still gives 1.
      EXPECT_EQ(InFlight(), before + thrown);
      kunai->Tick(0.25f);
    }
    EXPECT_EQ(InFlight(), before + throws);
  }

  // A new factor reaches the cooldown that is running.
  kunai->Tick(0.5f);
  Stats().cooldownFactor = 0.5f;
  kunai->Tick(0);
  // Half a second has run, and the factor cuts the cooldown from 1 s to 0.5 s, so even a tick of
  // no length finds it full.
  EXPECT_EQ(bar->Value(), 1);
}

}  // namespace

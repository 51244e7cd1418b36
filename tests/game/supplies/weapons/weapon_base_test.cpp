/*
 * Tests what weapons share: taking shots from a pool, counting damage under the weapon's id, and
 * cleaning up when a level ends. A small weapon and its shot, defined here, stand for the general
 * case; attaching that weapon again with the same id acts as its next level. The tests follow a
 * shot across such a change, through repeated finishing and through different ways of being
 * destroyed. The last one runs the game's weapons through their levels in full battles.
 */
#include "engine/assets/types.h"
#include "game/battle/systems/damage_notify_system.h"
#include "game/data/factory.h"
#include "game/supplies/weapons/weapon_presenter.h"
#include "support/allocations.h"
#include "support/supply_test.h"

using namespace Varrow;

namespace {

class Pebble final : public AttackerSupplyPresenterBase<WeaponSupplyBase> {};

class SupplySling final : public WeaponSupplyBase {
 public:
  // The base fields are described first and the template is added under the key that AttachSling
  // writes, so the two names must match.
  void Describe(Fields& fields) override {
    WeaponSupplyBase::Describe(fields);
    fields("pebble", pebble);
  }
  EntityAttribute Attribute() const override { return EntityAttribute::Ball; }

  Template<Pebble> pebble;
};

class WeaponBaseTest : public SupplyTest {
 protected:
  static constexpr int kSlingId = 900;

  // Both types must be registered before AttachSling names them in its text, or the text could not
  // be turned into objects.
  WeaponBaseTest() { Types::Register<SupplySling, Pebble>(); }

  // A second call replaces the sling attached before, as both carry kSlingId, and damage from both
  // adds up under that id. Doubled braces in the format string stand for single ones in the
  // result.
  Shared<SupplySling> AttachSling(int multiplier) {
    return Attach(
               fmt::format(R"({{"@type": "SupplySling", "id": {}, "atkMultiplier": {}, "pebble": {{"Pebble": {{}}}}}})",
                           kSlingId, multiplier))
        .As<SupplySling>();
  }
};

TEST_F(WeaponBaseTest, AShotThatOutlivesItsLevelHitsWithTheNewOneAndAddsToTheSameTotal) {
  StartBattle({{"kunai", 5}});
  // Health for exactly two hits: 2 * kAttack from the first level and 3 * kAttack from the next,
  // so the kill also proves the new multiplier.
  const Ref<DummyEnemy> enemy = AddEnemy({50, 0}, kAttack * 5);
  Shared<SupplySling> first = AttachSling(2);
  const Ref<Pebble> pebble = first->Take(first->pebble, {50, 0});
  EXPECT_TRUE(Stats().enemyDamageValue.Contains(kSlingId));
  pebble->Attack(*enemy);
  // Lets go of the old level, so that the shot in flight has to get along without the test keeping
  // it alive.
  first = nullptr;
  AttachSling(3);
  EXPECT_EQ(pebble->AttackCircle({0, 0}, 60), 1);  // the player is in the circle too

  EXPECT_EQ(Stats().enemyDamageValue.ValueOf(kSlingId), kAttack * 5);
  EXPECT_EQ(Stats().enemyKillCount, 1);
  pebble->Finish();
  RunFrames();
  EXPECT_FALSE(pebble);
}

TEST_F(WeaponBaseTest, ThePoolHandsAFinishedShotOutOnceAndEndsWithItsLevel) {
  StartBattle();
  const Shared<SupplySling> sling = AttachSling(1);
  const Ref<Pebble> first = sling->Take(sling->pebble, {1, 0});
  first->Finish();
  first->Finish();
  RunFrames();
  // Finished twice, the shot may be in the pool only once. If it were there twice, the second Take
  // below would hand out the shot that is already in use.
  EXPECT_EQ(sling->Take(sling->pebble, {2, 0}), first);
  EXPECT_TRUE(first->GetNode()->ActiveSelf());
  EXPECT_EQ(first->Position(), Vec3(2, 0, 0));
  EXPECT_NE(sling->Take(sling->pebble, {2, 0}), first);

  first->Finish();
  AttachSling(2);
  RunFrames();
  EXPECT_FALSE(first);
}

TEST_F(WeaponBaseTest, APresenterIsForgottenByTheNumbersHoweverItsObjectEnds) {
  StartBattle();
  const auto& notices = dynamic_cast<const DamageNotifySystem&>(*GameInfo::logic->TryGetSystem<IDamageNotifySystem>());
  const size_t before = notices.ListenerCount();
  const Shared<SupplySling> sling = AttachSling(1);
  const Ref<Pebble> spawned = sling->Spawn(sling->pebble, {1, 0});
  const Ref<Pebble> pooled = sling->Take(sling->pebble, {2, 0});
  const Ref<Pebble> idle = sling->Take(sling->pebble, {3, 0});
  idle->Finish();
  // One listener for each presenter, including the finished one that waits in the pool.
  EXPECT_EQ(notices.ListenerCount(), before + 3);

  spawned->GetNode()->Destroy();  // as the arena does at the end, or a weapon that ends its own parts
  pooled->GetNode()->DestroyImmediately();
  RunFrames();
  EXPECT_EQ(notices.ListenerCount(), before + 1) << "the idle one waits in the pool";
  AttachSling(2);  // the next level empties the pool
  RunFrames();
  EXPECT_FALSE(spawned || pooled || idle);
  EXPECT_EQ(notices.ListenerCount(), before);
}

TEST_F(WeaponBaseTest, AHitAndAWarmPoolAllocateNothing) {
  // Might and the critical chance are attached so that their part in a hit is counted as well.
  StartBattle({{"might", 1}});
  Attach(R"({"@type": "CriticalChance"})");
  const Shared<SupplySling> sling = AttachSling(1);
  const std::vector<Ref<DummyEnemy>> ring = AddRing(8, 3);
  const std::function<void()> shoot = [&] {
    const Ref<Pebble> pebble = sling->Take(sling->pebble, {0, 0});
    pebble->AttackCircle({0, 0}, 4);
    pebble->Finish();
  };
  // The first shot fills the pool and is left out of the count; with the counted one it makes the
  // two hits checked below.
  shoot();
  EXPECT_EQ(CountAllocations(shoot), 0u);
  EXPECT_EQ(ring[0]->hits, 2);
}

// Covers each weapon as soon as it has a definition.
TEST_F(WeaponBaseTest, EveryWeaponHurtsAtEveryLevelAndLeavesNothingBehind) {
  const int objects = Scene::ObjectCount();
  for (const Shared<SupplyDefinition>& weapon : Factory::Supplies().GetAllSupplyDefinitions()) {
    if (weapon->IsPassive()) continue;
    StartBattle();
    // A weapon that evolves with another weapon holds that one at level 5, and absorbs it as it evolves.
    const Shared<SupplyDefinition> partner = weapon->evolveSupply1;
    const bool absorbs = partner && !partner->IsPassive();
    if (absorbs) Learn(partner->Name(), SupplyUpgradeBase::kTopLevel);
    // Taken after the partner is learned, so levels 1 to 5 show one ability more. At the evolved
    // level the partner goes, and one added less one absorbed gives this count again.
    const size_t attached = Logic().Abilities().size();
    // The rings hold 6, 12, 18 and 24 enemies, so weapons of short and long reach both find
    // something to hit.
    for (const float radius : {1.5f, 3.0f, 4.5f, 6.0f}) AddRing(static_cast<int>(radius * 4), radius);
    for (int level = 1; level <= SupplyUpgradeBase::kEvolvedLevel; ++level) {
      SCOPED_TRACE(fmt::format("{} at level {}", weapon->Name(), level));
      // Read anew for each level, so damage from an earlier level cannot stand in for the current
      // one.
      const float before = DamageDealtBy(weapon->Name());
      Learn(weapon->Name(), level);
      RunSeconds(8);
      EXPECT_GT(DamageDealtBy(weapon->Name()), before);
      const bool absorbed = absorbs && level == SupplyUpgradeBase::kEvolvedLevel;
      EXPECT_EQ(Logic().Abilities().size(), attached + (absorbed ? 0 : 1));
    }
    EndBattle();
    // Compared with the count from before the first battle, so an object left over by one weapon
    // shows up under its name.
    EXPECT_EQ(Scene::ObjectCount(), objects) << weapon->Name();
  }
}

}  // namespace

/*
 * Puts single enemies near the player and checks how they take damage, move, die and come back
 * from the pool. Place spawns through the battle's EnemySystem, with 10 health and a speed of 2
 * unless told otherwise, and Hit strikes as the player would and tells whether the blow was taken.
 * For other movements Author first writes an asset under kOwnId, which Place then spawns by that
 * id.
 */
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/entities/enemy_movement.h"
#include "game/battle/entities/enemy_presenter_base.h"
#include "game/battle/entities/enemy_visual.h"
#include "game/battle/player/player_presenter.h"
#include "game/battle/systems/enemy_system.h"
#include "game/data/factory.h"
#include "support/allocations.h"
#include "support/battle_test.h"

using namespace Varrow;
using BalanceKit::EnemyBalanceModel;

namespace {

constexpr int kOwnId = 90;

class EnemyTest : public BattleTest {
 protected:
  EnemyTest() {
    StartCampaign();
    GameInfo::playerIsProgressing = false;  // holds the player's weapon
  }

  static EnemySystem& Enemies() { return *Logic().TryGetSystem<EnemySystem>(); }

  static Ref<EnemyPresenterBase> Place(Vec2 position, int id = 1, float speed = 2, float lifetime = -1,
                                       EnemyType type = EnemyType::NormalEnemy) {
    const EnemyBalanceModel row{
        .type = type, .enemyID = id, .hp = 10, .speed = speed, .lifetime = lifetime, .diamondDropChance = {}};
    return Enemies().SpawnEnemy(row, BalanceKit::EnemySpawnType::Solo, Vec3(position, 0));
  }

  // Makes the enemy `kOwnId`: a chaser with those keys laid over it.
  void Author(std::string_view keys) {
    // The null takes away the chaser's own movement, so that the one in `keys` steers alone.
    // `keys` follows a comma and must hold at least one JSON member, without outer braces.
    WriteIndexedAsset("Enemies/own.json",
                      fmt::format(R"({{"@extends": "Enemies/Normal/blob", "@ids": [{}], "@tags": ["NormalEnemy"],
        "EnemyMovement_Chase": null, {}}})",
                                  kOwnId, keys));
  }

  // Answers whether the enemy took it.
  static bool Hit(EnemyPresenterBase& enemy, float value, Vec2 force = {}, bool instantKill = false) {
    auto hit = MessageData::AttackData::Setup(*Player().presenter, value, value, enemy);
    hit.force = force;
    hit.instantKill = instantKill;
    bool taken = false;
    enemy.Damage(hit, [&] { taken = true; });
    // The flag must tell of this blow only: one that comes after death is not taken, so it has to
    // leave the flag false although the enemy is dead.
    EXPECT_EQ(hit.isReceiverDead, taken && enemy.IsDead());
    return taken;
  }
};

TEST_F(EnemyTest, DamageIsWholeAndEndsWithDeath) {
  const auto enemy = Place({8, 0});
  std::vector<int> reported;
  int deaths = 0;
  enemy->OnReceivedDamage.Subscribe([&](int damage) { reported.push_back(damage); });
  Enemies().OnNormalEnemyDie.Subscribe([&](EnemyPresenterBase&) { ++deaths; });

  // Fractions are dropped blow by blow, so 0.9 takes 0 and 3.9 takes 3, leaving 7 of 10. The
  // instant kill takes a full 10 more, down to -3, yet reports just its own value of 1.
  EXPECT_TRUE(Hit(*enemy, 0.9f));
  EXPECT_TRUE(Hit(*enemy, 3.9f));
  EXPECT_EQ(enemy->HpLeft(), 7);
  EXPECT_TRUE(Hit(*enemy, 1, {}, true));
  EXPECT_EQ(enemy->HpLeft(), -3);

  EXPECT_FALSE(Hit(*enemy, 5));
  enemy->DieByGame();
  EXPECT_THAT(reported, testing::ElementsAre(0, 3, 1));
  EXPECT_EQ(deaths, 1);
}

TEST_F(EnemyTest, AKnockbackPushesOnceAndSparesMiniBosses) {
  const auto once = Place({6, 0}, 1, 0);
  const auto twice = Place({6, 3}, 1, 0);
  const auto miniBoss = Place({6, -5}, 1, 0, -1, EnemyType::MiniBoss);
  // The blows do no damage and the enemies have no speed of their own, so whatever way they make
  // is the push. The two blows on `twice` fall in the same frame, and the second must add nothing.
  for (const auto& enemy : {once, twice, twice, miniBoss}) Hit(*enemy, 0, {300, 0});
  RunSeconds(1);
  EXPECT_GT(once->Position().x, 6.5f);
  EXPECT_NEAR(twice->Position().x, once->Position().x, 1e-3f);
  EXPECT_EQ(once->rigid->Velocity(), Vec2(0));
  EXPECT_EQ(miniBoss->Position().x, 6);
}

TEST_F(EnemyTest, AChaserFacesThePlayerAndCanBeSlowed) {
  const auto enemy = Place({-10, 0});
  EXPECT_TRUE(enemy->visual->Flip());
  enemy->EnableSlowDown(0.5f);
  enemy->EnableSlowDown(0.5f);
  // Each call halves the velocity of the moment, 2 to 1 to 0.5, but the factor itself does not
  // build up: when the chaser next steers, it goes at 2 * 0.5 = 1.
  EXPECT_FLOAT_EQ(enemy->rigid->Velocity().x, 0.5f);
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(enemy->rigid->Velocity().x, 1);

  enemy->DisableSlowdown();
  enemy->SetPosition(Vec2(10, 0));
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(enemy->rigid->Velocity().x, -2);
  EXPECT_FALSE(enemy->visual->Flip());
}

TEST_F(EnemyTest, AReusedObjectKeepsNothingOfItsLastLife) {
  int oldCallbacks = 0;
  const auto first = Place({9, 0}, 1, 0, 0.5f);
  first->OnDie.Subscribe([&] { ++oldCallbacks; });
  for (int frames = 0; first->IsActive() && frames < 120; ++frames) RunFrames();
  ASSERT_EQ(oldCallbacks, 1);

  const auto second = Place({9, 0}, 1, 0);
  ASSERT_EQ(second, first);
  EXPECT_EQ(GameInfo::enemies.size(), 1u);
  // Four times the first life's 0.5 s, so a lifetime carried over would have killed it by now.
  RunSeconds(2);
  EXPECT_TRUE(second->IsAlive());
  const auto body = second->GetNode()->GetInChildren<SpriteRenderer>();
  EXPECT_EQ(body->MaterialColor("_Color"), Color::White());
  EXPECT_GT(body->Bounds().Height(), 1);

  second->DieByGame();
  RunSeconds(1);
  EXPECT_EQ(oldCallbacks, 1);
  EXPECT_THAT(GameInfo::enemies, testing::IsEmpty());
}

TEST_F(EnemyTest, HitsAndReuseAllocateNothing) {
  size_t allocations = 0;
  for (int life = 0; life < 3; ++life) {  // the first ones warm the pool and the scene's lists
    allocations = CountAllocations([&] {
      const auto enemy = Place({9, 0});
      Hit(*enemy, 1, {100, 0});
      Hit(*enemy, 99);
    });
    RunSeconds(1);
  }
  EXPECT_EQ(allocations, 0u);
}

TEST_F(EnemyTest, MiniBossesAreMadeAnewAndBossRowsAreRefused) {
  const auto first = Place({12, 0}, 1, 0, -1, EnemyType::MiniBoss);
  first->DieByGame();
  RunSeconds(1);
  EXPECT_FALSE(first->GetNode()->ActiveSelf());
  EXPECT_NE(Place({12, 0}, 1, 0, -1, EnemyType::MiniBoss), first);

  EXPECT_FALSE(Place({12, 0}, 1, 0, -1, EnemyType::Boss));
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_EQ(GameInfo::enemies.size(), 1u);
}

TEST_F(EnemyTest, ASelfAimingRusherAimsInEveryLife) {
  Author(R"("EnemyMovement_Directional": {"autoDirectionToPlayerAtStart": true})");
  // A direction kept from the first life would show in the second: from (0, 10) it must go (0,
  // -2), not (-2, 0) again.
  for (const Vec2& side : {Vec2(1, 0), Vec2(0, 1)}) {
    const auto enemy = Place(side * 10.0f, kOwnId);
    RunSeconds(0.5);
    EXPECT_EQ(enemy->rigid->Velocity(), side * -2.0f);
    enemy->DieByGame();
    RunSeconds(1);
  }
}

TEST_F(EnemyTest, AWaiterPausesOnceWhenItComesNear) {
  Author(R"("EnemyMovement_ChaseAndWait": {"waitDistance": 8, "waitDuration": 1})");
  const auto enemy = Place({9, 0}, kOwnId);
  RunSeconds(1);
  // At speed 2 it comes from 9 to 8 in 0.5 s and then waits until about 1.5 s. By 2.2 s it moves
  // again and, though well within 8, does not stop a second time.
  EXPECT_EQ(enemy->rigid->Velocity(), Vec2(0));
  EXPECT_NEAR(enemy->Position().x, 7.8f, 0.3f);
  RunSeconds(1.2);
  EXPECT_EQ(enemy->rigid->Velocity(), Vec2(-2, 0));
}

TEST_F(EnemyTest, AStationaryEnemyOfOneSpriteTurnsAndAnimates) {
  // Frames of different names tell which clip is showing. The null keeps the blob's own visual
  // from working beside the new one.
  Author(R"("EnemyMovement_Stationary": {}, "children": {"visual": {
    "EnemyVisual_MultiRenderer": null,
    "SpriteAnimation_CustomUpdate": {"target": "body"},
    "EnemyVisual_SingleRenderer": {"spriteRenderer": "body",
      "walkAnimationClip": {"@type": "SpriteAnimationClip", "frames": ["Art/Enemies/frog"]},
      "dieAnimationClip": {"@type": "SpriteAnimationClip", "duration": 0.1, "frames": ["Art/Enemies/moth"]}}}})");
  const auto enemy = Place({-9, 0}, kOwnId);
  const auto body = enemy->GetNode()->GetInChildren<SpriteRenderer>();
  RunSeconds(1);
  EXPECT_EQ(enemy->Position().x, -9);
  EXPECT_TRUE(body->FlipX());
  EXPECT_EQ(body->GetSprite()->Name(), "frog");
  enemy->DieByGame();
  RunSeconds(0.3);
  EXPECT_EQ(body->GetSprite()->Name(), "moth");
}

}  // namespace

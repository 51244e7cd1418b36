#include <fmt/format.h>

#include "engine/physics/shape.h"
#include "game/battle/arena/playground.h"
#include "game/battle/entities/enemy_presenter_base.h"
#include "game/battle/player/player_presenter.h"
#include "game/battle/systems/boss_system.h"
#include "game/data/config/config.h"
#include "game/enemies/add_ons/enemy_damage_zone.h"
#include "game/enemies/bosses/behaviors/boss_behavior_base.h"
#include "game/enemies/bosses/behaviors/chaser_head.h"
#include "game/enemies/bosses/boss_state_machine.h"
#include "game/enemies/projectiles/projectile_base.h"
#include "support/battle_test.h"

using namespace Varrow;

namespace {

constexpr int kOneMoveBossId = 91;
constexpr double kFrame = 1.0 / 60;

// A boss of one state that makes a single move of Moves/, with its fields set as a case needs, and then rests.
class BossBehaviorTest : public BattleTest {
 protected:
  Ref<BossPresenter_SimpleStateMachine> Summon(std::string_view move, std::string_view fields, int fence = 0) {
    const auto boss =
        SummonBoss(R"([{"behaviors": ["move"], "endDelay": 1000}])",
                   fmt::format(R"("move": {{"@extends": "Enemies/Bosses/Moves/{}", {}}})", move, fields), fence);
    behavior = boss->states.at(0).Behaviors().at(0);
    behavior->OnEndBehavior.Subscribe([this](BossBehaviorBase&) {
      if (endedAfter < 0) endedAfter = played;
    });
    return boss;
  }

  // The fight begins in the frame of the call: the first state starts with its moves, timed from here.
  Ref<BossPresenter_SimpleStateMachine> SummonBoss(std::string_view states, std::string_view children, int fence) {
    WriteIndexedAsset("Enemies/one_move.json", fmt::format(R"({{
      "@extends": "Enemies/Bosses/_boss", "@ids": [{}], "@tags": ["Boss"],
      "$sprite": "Art/Bosses/blob_king", "$attack": "Art/Bosses/blob_king_attack", "$debrisColor": "#ffffff",
      "BossPresenter_SimpleStateMachine": {{"states": {}}}, "children": {{{}}}}})",
                                                           kOneMoveBossId, states, children));
    StartCampaign();
    GameInfo::playerIsProgressing = false;  // holds the player's weapon
    Config::SetGodMode(true);
    Config::Instance().gameplay.boss.showGroundAlert = 0;
    Player().presenter->SetPosition(Vec2(0, -4));

    BossSystem& system = *Logic().TryGetSystem<BossSystem>();
    system.InsertNewBoss({-1, {{.bossID = kOneMoveBossId, .hp = 1e6f, .meleeAtk = 0, .secondaryAtk = 7}}, fence});
    system.Tick(1.1f);
    return GameInfo::boss.currentBosses.at(0).As<BossPresenter_SimpleStateMachine>();
  }

  // Frames until the move has ended, or the seconds are up.
  void PlayUntilTheEnd(double seconds) {
    for (; played < seconds && endedAfter < 0; played += kFrame) RunFrames();
  }

  void Play(double seconds) {
    for (const double until = played + seconds; played < until; played += kFrame) RunFrames();
  }

  template <class T>
  static std::vector<Ref<T>> InArena() {
    return Playground::Root()->GetAllInChildren<T>();
  }

  static std::vector<Vec2> Marks() {
    std::vector<Vec2> marks;
    for (const Node* child : Playground::Root()->Children()) {
      if (child->Name() == "warning_spot" && child->ActiveSelf()) marks.emplace_back(child->Position());
    }
    return marks;
  }

  Ref<BossBehaviorBase> behavior;  // the move
  double played = 0;
  double endedAfter = -1;
};

// Its rhythm: 1 s, three marks on three frames, a frame, 1 s, three callers on the marks; again 1 s later.
TEST_F(BossBehaviorTest, ASummonerMarksItsSpotsAndCallsTheEnemiesThereInWaves) {
  Summon("_summon",
         R"("BossBehavior_EnemySpawner": {"countPerSpawn": 3, "spawnTimes": 2, "startDelay": 1, "spawnInterval": 1,
            "alarmTime": 1, "enemyModel": {"enemyID": 1, "hp": 40, "meleeAtk": 0, "speed": 0}})",
         /*fence=*/1);
  Play(0.95);
  EXPECT_TRUE(Marks().empty());
  Play(0.3);
  const std::vector<Vec2> marked = Marks();
  ASSERT_EQ(marked.size(), 3u);
  EXPECT_TRUE(GameInfo::enemies.empty());

  Play(0.85);
  ASSERT_EQ(GameInfo::enemies.size(), 3u);
  for (size_t i = 0; i < marked.size(); ++i) {
    EXPECT_EQ(GameInfo::enemies[i]->SpawnType(), BalanceKit::EnemySpawnType::InsideFence);
    EXPECT_EQ(Vec2(GameInfo::enemies[i]->Position()), marked[i]);
  }
  EXPECT_LT(endedAfter, 0);
  PlayUntilTheEnd(6);
  EXPECT_EQ(GameInfo::enemies.size(), 6u);
  EXPECT_NEAR(endedAfter, 4.1, 0.05);
}

// Each throw lands no farther than the reach, and only the puddle it leaves there hurts.
TEST_F(BossBehaviorTest, AThrowerPullsFarSpotsInAndLeavesAPuddleWhereEachGlobEnds) {
  const auto boss = Summon("_throw", R"("BossBehavior_PoisonThrower": {"projectileCount": 4, "maxRange": 2,
      "projectileSpeed": 4})",
                           /*fence=*/1);
  const Vec2 from(boss->Position());
  Play(0.1);
  const std::vector<Vec2> marked = Marks();
  ASSERT_EQ(marked.size(), 4u);
  for (const Vec2& spot : marked) EXPECT_LE(glm::distance(spot, from), 2 + 1e-4f);
  for (const auto& glob : InArena<ProjectileBase>()) {
    if (glob->GetNode()->ActiveSelf()) {
      EXPECT_EQ(glob->Atk(), 0);
    }
  }

  Play(0.6);
  // Four spots on four frames, a frame, four throws on four frames, a frame: it does not wait for its globs.
  EXPECT_NEAR(endedAfter, 10 * kFrame, 1.5 * kFrame);
  std::vector<Vec2> puddles;
  for (const auto& zone : InArena<EnemyDamageZone>()) {
    if (!zone->GetNode()->ActiveSelf()) continue;
    puddles.emplace_back(zone->Position());
    EXPECT_EQ(zone->Atk(), 7);  // the boss's second attack
    EXPECT_EQ(zone->Type(), EntityType::BossEnemy);
  }
  ASSERT_EQ(puddles.size(), marked.size());
  for (const Vec2& spot : marked) {
    EXPECT_TRUE(std::ranges::any_of(puddles, [&](Vec2 puddle) { return glm::distance(puddle, spot) < 0.15f; }))
        << spot.x << ", " << spot.y;
  }
}

// It lands where the player stood when it took off, and hurts only a player still within reach.
class JumpTest : public BossBehaviorTest, public testing::WithParamInterface<float> {};

TEST_P(JumpTest, LandsWhereThePlayerStoodAndHitsOnlyWhoIsStillNear) {
  const float stepAside = GetParam();
  const auto boss = Summon("_jump", R"("BossBehavior_JumpAttack": {"beforeJumpDuration": 0.3, "damageRange": 2.8,
      "jumpCurve": [[0, 0], [0.25, 2], [0.5, 0]], "afterJumpDuration": 0.2})");
  Config::SetGodMode(false);
  Player().stats.currentHealth = Player().stats.maxHealth = 1000;
  const Vec2 stood(Player().presenter->Position());
  Play(0.35);
  EXPECT_FALSE(boss->collider2ds.front()->Enabled()) << "in the air it touches nothing";
  Player().presenter->SetPosition(stood + Vec2(stepAside, 0));
  Play(0.5);
  EXPECT_LT(glm::distance(Vec2(boss->Position()), stood), 0.05f);
  EXPECT_TRUE(boss->collider2ds.front()->Enabled());
  const float hurt = 1000 - Player().stats.currentHealth;
  EXPECT_EQ(hurt, stepAside == 0 ? std::max(0.0f, 7 - Player().stats.currentArmor) : 0);
}

INSTANTIATE_TEST_SUITE_P(StayingOrSteppingAside, JumpTest, testing::Values(0.0f, 4.0f));

// In list order, each state as often as it repeats, with its start delay before every run and its end delay after
// the last.
TEST_F(BossBehaviorTest, StatesTakeTurnsWithTheirRepeatsAndDelays) {
  const auto boss = SummonBoss(
      R"([{"behaviors": ["short"], "repeat": 2, "startDelay": 0.2}, {"behaviors": ["long"], "endDelay": 0.3}])",
      R"("short": {"@extends": "Enemies/Bosses/Moves/_chase", "BossBehavior_Chase": {"chaseTime": 0.3}},
         "long": {"@extends": "Enemies/Bosses/Moves/_chase", "BossBehavior_Chase": {"chaseTime": 0.6}})",
      /*fence=*/0);
  std::vector<std::pair<int, double>> runs;  // which state, and when it started
  for (int i = 0; i < 2; ++i) {
    boss->states[i].OnStartState.Subscribe([&, i](BossState&) { runs.emplace_back(i, played); });
  }
  Play(3.5);
  const std::pair<int, double> expected[] = {{0, 0.2}, {0, 0.7}, {1, 1.0}, {0, 2.1}, {0, 2.6}, {1, 2.9}};
  ASSERT_EQ(runs.size(), std::size(expected));
  for (size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].first, expected[i].first) << i;
    EXPECT_NEAR(runs[i].second, expected[i].second, 4 * kFrame) << i;  // each run ends in the frame after its time
  }
}

// The head shows 0.2 s after the start, sets off 0.2 s later, stands in for the boss's body and vanishes at the end.
TEST_F(BossBehaviorTest, TheHeadIsReleasedInTwoStepsHuntsAndTakesTheHitsForItsBoss) {
  const auto boss = SummonBoss(R"([{"behaviors": ["hunt"], "endDelay": 1000}])", R"("hunt": {
      "BossBehavior_ChaserHead": {"bossVisual": "/visual", "headChaseTime": 1, "speed": 4},
      "children": {
        "chaserHeadPoint": {"position": [0, 2]},
        "chaserHead": {"active": false, "layer": "Enemy", "BossChaserHead": {"bossPresenter": "../.."},
                       "Chaser": {}, "Body": {}, "CircleShape": {"radius": 0.75, "trigger": true}}}})",
                               /*fence=*/0);
  Ref<BossChaserHead> head;  // it waits, hidden, under the arena's root
  for (const Node* child : Playground::Root()->Children()) {
    if (child->Name() == "chaserHead") head = child->Get<BossChaserHead>();
  }
  ASSERT_TRUE(head);
  const auto hunt = boss->states.at(0).Behaviors().at(0);
  hunt->OnEndBehavior.Subscribe([&](BossBehaviorBase&) { endedAfter = played; });
  const Vec2 neck = Vec2(boss->Position()) + Vec2(0, 2);

  Play(0.15);
  EXPECT_FALSE(head->GetNode()->ActiveSelf());
  Play(0.15);
  ASSERT_TRUE(head->GetNode()->ActiveSelf());
  EXPECT_LT(glm::distance(Vec2(head->Position()), neck), 0.01f) << "it waits at the neck";
  Play(0.3);
  const Vec2 toPlayer = Math::Normalized(Vec2(Player().presenter->Position()) - neck);
  EXPECT_GT(glm::dot(Math::Normalized(Vec2(head->Position()) - neck), toPlayer), 0.95f);

  auto hit = MessageData::AttackData::Setup(*Player().presenter, 30, 30, *head);
  head->Damage(hit, {});
  EXPECT_EQ(boss->HpLeft(), 1e6f - 30);

  PlayUntilTheEnd(3);
  EXPECT_NEAR(endedAfter, 1.4, 3 * kFrame);
  EXPECT_FALSE(head->GetNode()->ActiveSelf());
}

struct Timing {
  std::string_view move;
  std::string_view fields;
  double lasts;  // seconds, to the frame after it
};

void PrintTo(const Timing& timing, std::ostream* out) { *out << timing.move << " " << timing.fields; }

class MoveTimingTest : public BossBehaviorTest, public testing::WithParamInterface<Timing> {};

// A move ends by its own clock, whatever the boss meets on the way.
TEST_P(MoveTimingTest, EndsByItsOwnClock) {
  Summon(GetParam().move, GetParam().fields);
  PlayUntilTheEnd(GetParam().lasts + 1);
  EXPECT_GT(endedAfter, GetParam().lasts - 2 * kFrame);
  EXPECT_LT(endedAfter, GetParam().lasts + 4 * kFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, MoveTimingTest,
    testing::Values(
        Timing{"_chase", R"("BossBehavior_Chase": {"chaseTime": 0.5})", 0.5},
        Timing{"_walk", R"("BossBehavior_Walk": {"radius": 3, "speed": 4})", 0.75},  // radius / speed
        // Whole dashes only: 2 and 2.5 make two, 0.5 one.
        Timing{"_rage", R"("BossBehavior_Rage": {"rageCount": 2, "rageDuration": 0.4})", 0.8},
        Timing{"_rage", R"("BossBehavior_Rage": {"rageCount": 2.5, "rageDuration": 0.4})", 0.8},
        Timing{"_rage", R"("BossBehavior_Rage": {"rageCount": 0.5, "rageDuration": 0.4})", 0.4},
        // Each time an aim, a sprint of length / speed and a pause; the aim after the last ends it.
        Timing{"_sprint",
               R"("BossBehavior_Sprint": {"countPerStart": 1, "aimDuration": 0.3, "sprintLength": 2, "speed": 10,
                  "afterSprintDuration": 0.2})",
               0.7},
        Timing{"_sprint",
               R"("BossBehavior_Sprint": {"countPerStart": 2, "aimDuration": 0.3, "sprintLength": 2, "speed": 10,
                  "afterSprintDuration": 0.2})",
               1.4},
        // A volley lasts as long as its launcher's launch, with shots in the air or not.
        Timing{"_shoot", R"("ProjectileLauncher": {"projectileTemplate": "Enemies/Shots/orb", "duration": 0.5,
                  "bursts": [{"count": 3}]})",
               0.5},
        Timing{"_drip", R"("BossBehavior_ToxicTrail": {"dropInternval": 0.2, "lifeTime": 0.5})", 0.5},
        // The wind-up, the flight over the curve's keys and the recovery.
        Timing{"_jump",
               R"("BossBehavior_JumpAttack": {"beforeJumpDuration": 0.3, "jumpCurve": [[0, 0], [0.25, 2], [0.5, 0]],
                  "afterJumpDuration": 0.2})",
               1.0}));

}  // namespace

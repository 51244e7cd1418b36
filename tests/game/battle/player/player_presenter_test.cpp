/*
 * Watches the player on screen while frames run: pose, velocity, bar and icons, and the moment at
 * which damage lands. The fixture starts a battle for each test, so the character is still hidden
 * by its arrival at first.
 */
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/render/world_bar.h"
#include "game/battle/player/character_visual.h"
#include "game/battle/player/player_hud.h"
#include "support/supply_test.h"

using namespace Varrow;

namespace {

class PlayerPresenterTest : public SupplyTest {
 protected:
  PlayerPresenterTest() { StartBattle(); }

  static Ref<Node> Part(std::string_view name) { return Player().GetNode()->FindDescendant(name); }
  static std::string Pose() { return Player().Visual()->Get<Animator>()->CurrentState(); }
};

TEST_F(PlayerPresenterTest, TheCharacterStepsOutOfTheArrival) {
  EXPECT_FALSE(Player().Visual()->GetNode()->ActiveSelf());
  RunSeconds(2);
  EXPECT_TRUE(Player().Visual()->GetNode()->ActiveSelf());
  EXPECT_FALSE(Part("arrival"));
}

TEST_F(PlayerPresenterTest, AnyPushMovesAtFullSpeedAndLettingGoKeepsTheFacing) {
  RunSeconds(1);
  // The strength of the push does not scale the speed, but it does choose the pose: 0.05 moves at
  // full speed in Idle, while 1 walks.
  Player().Move({-0.05f, 0});
  RunFrames(2);
  EXPECT_EQ(Player().Get<Body>()->Velocity(), Vec2(-kSpeed, 0));
  EXPECT_TRUE(Stats().isMoving);
  EXPECT_EQ(Pose(), "Idle");
  Player().Move({-1, 0});
  RunFrames(2);
  EXPECT_EQ(Pose(), "Walk");

  Player().Move({0, 0});
  RunFrames(2);
  EXPECT_EQ(Player().Get<Body>()->Velocity(), Vec2(0));
  EXPECT_FALSE(Stats().isMoving);
  EXPECT_FALSE(Part("arrow")->ActiveSelf());
  EXPECT_EQ(Pose(), "Idle");
  EXPECT_TRUE(Player().Flip());
  EXPECT_EQ(Player().ForwardDirection(), Vec3(-1, 0, 0));
}

TEST_F(PlayerPresenterTest, ACrowdLandsOnlyItsStrongestTouchInEachWindow) {
  float attack = 0;
  // Attacks run from 1 to 10. Each window of about half a second lands the 10 alone and not the
  // sum of 55, so health is 20 lower after 1.1 seconds.
  for (const Ref<DummyEnemy>& enemy : AddRing(10, 1)) enemy->attack = ++attack;
  RunSeconds(0.45);
  EXPECT_EQ(Stats().currentHealth, kHealth);
  RunSeconds(0.15);
  EXPECT_EQ(Stats().currentHealth, kHealth - 10);
  RunSeconds(0.5);
  EXPECT_EQ(Stats().currentHealth, kHealth - 20);
  EXPECT_NEAR(Part("hpBar")->Get<WorldBar>()->Value(), 0.8f, 0.03f);
}

TEST_F(PlayerPresenterTest, ATouchLandsEvenIfItsAttackerHasGone) {
  // The immunity halves the hit from 10 to 5, so damage passes through an ability while the
  // attacker no longer exists.
  Attach(R"({"@type": "EnemyKillImmunity", "enemyKillCount": 1})");
  Stats().enemyKillCount = 1;
  RunFrames();
  const Ref<DummyEnemy> enemy = AddEnemy({9, 0});
  enemy->attack = 10;
  Battle().Attack(*enemy, Player());
  enemy->GetNode()->DestroyImmediately();
  RunFrames(2);
  EXPECT_EQ(Stats().currentHealth, kHealth - 5);
}

TEST_F(PlayerPresenterTest, AShotLandsAtOnceAndTheDeathPlaysWhileTimeStandsStill) {
  RunSeconds(1);
  const Ref<DummyEnemy> shot = AddEnemy({9, 0});
  shot->attribute = EntityAttribute::Projectile;
  int answers = 0;
  auto hit = MessageData::AttackData::Setup(*shot, kHealth, kHealth, Player());
  // A projectile does not wait for the touch window. The second hit meets a dead player and gets
  // no answer.
  Player().Damage(hit, [&] { ++answers; });
  Player().Damage(hit, [&] { ++answers; });
  EXPECT_TRUE(hit.isReceiverDead);
  EXPECT_EQ(answers, 1);

  // At scale 0 the death pose must still advance, and an attack by the dead player must not
  // replace it.
  Time::SetScale(0);
  Player().Attack();
  RunSeconds(2);
  EXPECT_EQ(Pose(), "Death");
  Logic().Revive(1);
  RunSeconds(2);
  EXPECT_EQ(Pose(), "Idle");
}

TEST_F(PlayerPresenterTest, EachShotTakesTheLastAmmunitionIcon) {
  const auto shown = [] { return std::ranges::count_if(Part("pistolPanel")->Children(), &Node::ActiveSelf); };
  const Ref<PlayerHUD> hud = Player().Hud();
  EXPECT_EQ(shown(), 0);
  hud->SetActivePistolPanel(true);
  RunFrames();
  // Runs on to -1, so a shot fired with an empty panel must leave the count at zero. Child 0 is
  // the last icon to go.
  for (int left = hud->PistolIconCount(); left > -2; --left) {
    EXPECT_EQ(shown(), std::max(left, 0));
    EXPECT_EQ(Part("pistolPanel")->Child(0)->ActiveSelf(), left > 0);
    hud->ShootPistol();
  }
}

}  // namespace

/*
 * Flies enemy shots in the arena and checks their patterns, what they hurt, how they end, and that
 * launchers and pools reuse them without allocating. Launcher and Shot clone templates that are
 * then given their values by Setup; for a shot these are direction, attack, speed and seconds of
 * flight. Time then runs, and Flying, Headings and Health tell what came of it. The player stands
 * at the origin, and the tests of damage send their shots that way.
 */
#include "engine/physics/body.h"
#include "game/battle/entities/enemy_presenter_base.h"
#include "game/battle/player/player_presenter.h"
#include "game/battle/systems/enemy_system.h"
#include "game/enemies/add_ons/enemy_damage_zone.h"
#include "game/enemies/projectiles/projectile_launcher.h"
#include "support/allocations.h"
#include "support/battle_test.h"

using namespace Varrow;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

class ProjectileTest : public BattleTest {
 protected:
  ProjectileTest() {
    StartCampaign();
    GameInfo::playerIsProgressing = false;  // holds the player's weapon
    RunSeconds(2);
  }

  // Well clear of the player, who stands at the origin.
  Ref<ProjectileLauncher> Launcher(std::string_view settings) {
    // The name is new for each call, so launchers with different settings in one test do not share
    // a template.
    const std::string path = fmt::format("launcher_{}", ++launchers);
    WriteAsset(path + ".json", fmt::format(R"({{"position": [5, 5], "ProjectileLauncher": {{
      "projectileTemplate": "Enemies/Shots/orb", {}}}}})",
                                           settings));
    const auto launcher = Clone(Assets::LoadTemplate<ProjectileLauncher>(path), Playground::Root());
    launcher->Setup(10);
    return launcher;
  }

  static Ref<ProjectileBase> Shot(const std::string& name, Vec2 position) {
    return Clone(Assets::LoadTemplate<ProjectileBase>("Enemies/Shots/" + name), Vec3(position, 0), Math::kNoRotation,
                 Playground::Root());
  }

  static Ref<EnemyPresenterBase> Enemy(EnemyType type, int id, Vec2 position) {
    return Logic().TryGetSystem<EnemySystem>()->SpawnEnemy(
        {.type = type, .enemyID = id, .secondaryAtk = 7, .speed = 0, .diamondDropChance = {}},
        BalanceKit::EnemySpawnType::Solo, Vec3(position, 0));
  }

  static std::vector<Ref<ProjectileBase>> Flying() { return Playground::Root()->GetAllInChildren<ProjectileBase>(); }

  // Whole degrees, with 0 to the right, 90 up and -90 down.
  static std::vector<int> Headings() {
    std::vector<int> angles;
    for (const auto& shot : Flying()) angles.push_back(Math::RoundToInt(Math::AngleOf(shot->rigid->Velocity())));
    return angles;
  }

  static float Health() { return Player().stats.currentHealth; }

  int launchers = 0;
};

TEST_F(ProjectileTest, LaunchersLayOutTheirPatterns) {
  // Shots start at one edge of the arc and leave the other free: three come at -15, -5 and 5, and
  // four over 360, turned by 45, at -180 + 45 = -135 and every 90 from there. `cycles` counts the
  // repeats after the first burst, so 2 gives three shots. Two delays of 0.5 s add up to more than
  // the 0.8 s played, hence no shot.
  const std::pair<const char*, std::vector<int>> cases[] = {
      {R"("rateOverTime": 0, "bursts": [{"count": 3}])", {-15, -5, 5}},
      {R"("rateOverTime": 0, "arc": 360, "arcOffset": 45, "bursts": [{"count": 4}])", {-135, -45, 45, 135}},
      {R"("rateOverTime": 0, "bursts": [{"count": 1, "cycles": 2, "interval": 0.2}])", {-15, -15, -15}},
      {R"("rateOverTime": 0, "startDelay": 0.5, "emitDelay": 0.5, "bursts": [{"count": 1}])", {}},
      // A waiting emission outlasts the launch, and takes the angle at which the sweep stopped.
      {R"("duration": 0.21, "emitDelay": 0.5, "arcMode": "Loop")", {15}},
      {R"("duration": 0.21, "emitDelay": 0.5, "arcMode": "PingPong")", {-15}}};
  for (const auto& [settings, headings] : cases) {
    const auto launcher = Launcher(settings);
    launcher->Launch({3, 0, 0});
    RunSeconds(0.8);
    EXPECT_THAT(Headings(), testing::UnorderedElementsAreArray(headings)) << settings;
    launcher->GetNode()->Destroy();
    RunFrames(2);
  }
}

TEST_F(ProjectileTest, AWarmLauncherAllocatesNothingAndStillEndsItsReusedShots) {
  const auto launcher = Launcher(R"("rateOverTime": 0, "emitDelay": 0.1, "bursts": [{"count": 8}])");
  const auto volley = [&] {
    launcher->Launch({1, 0, 0});
    RunFrames(12);
  };
  for (int warmUp = 0; warmUp < 2; ++warmUp) {
    volley();
    launcher->DestroyCreatedProjectiles();
  }
  // Twelve idle frames set the measure, since a volley runs twelve as well and whatever the frames
  // themselves allocate is not the launcher's doing.
  const size_t atRest = CountAllocations([&] { RunFrames(12); });
  EXPECT_LE(CountAllocations(volley), atRest);
  EXPECT_EQ(Flying().size(), 8u);
  launcher->DestroyCreatedProjectiles();
  EXPECT_THAT(Flying(), IsEmpty());

  launcher->Launch({1, 0, 0});
  RunFrames(2);
  // Stopped after 2 frames, well before the 0.1 s of `emitDelay`, so the waiting emission must be
  // dropped too.
  launcher->Stop();
  RunSeconds(1);
  EXPECT_THAT(Flying(), IsEmpty());
}

TEST_F(ProjectileTest, AWarmPoolLaysItsShotsAndPuddlesWithoutAllocating) {
  ArenaPool<ProjectileBase> shots(10);
  ArenaPool<EnemyDamageZone> puddles(3);
  const auto orb = Assets::LoadTemplate<ProjectileBase>("Enemies/Shots/orb");
  const auto puddle = Assets::LoadTemplate<EnemyDamageZone>("Enemies/Shots/small_puddle");
  std::vector<ProjectileBase*> laidShots;
  std::vector<EnemyDamageZone*> laidPuddles;
  const auto lay = [&] {
    for (int i = 0; i < 3; ++i) {
      laidShots.push_back(&shots.Take(orb, Vec3(5, 5 + i, 0)));
      laidShots.back()->Setup({1, 0, 0}, 1, 1, 5);
      laidPuddles.push_back(&puddles.Take(puddle, Vec3(-5, 5 + i, 0)).Setup(EntityType::BossEnemy, 1));
    }
  };
  const auto end = [&] {
    for (ProjectileBase* shot : laidShots) shot->Destroy();
    for (EnemyDamageZone* zone : laidPuddles) zone->Destroy();
    laidShots.clear();
    laidPuddles.clear();
  };
  lay();
  const std::vector<ProjectileBase*> firstShots = laidShots;
  end();
  laidShots.reserve(3);
  laidPuddles.reserve(3);

  EXPECT_EQ(CountAllocations(lay), 0u);
  EXPECT_THAT(laidShots, testing::UnorderedElementsAreArray(firstShots));
  end();
}

TEST_F(ProjectileTest, AShotThatLeftTheScreenIsNotLaunchedAgain) {
  ArenaPool<ProjectileBase> pool(1);
  const auto orb = Assets::LoadTemplate<ProjectileBase>("Enemies/Shots/orb");
  ProjectileBase& first = pool.Take(orb, Vec3(5));
  first.Destroy();
  ASSERT_EQ(&pool.Take(orb, Vec3(5)), &first);
  first.Setup({1, 0, 0}, 1, 1, 1);
  // Set by hand in place of a flight off the screen; the first round above shows that without it
  // the pool gives the same object back.
  first.leftScreen = true;
  first.Destroy();
  EXPECT_NE(&pool.Take(orb, Vec3(5)), &first);
}

TEST_F(ProjectileTest, OnlyArmedShotsHurtAndABombEndsThoseItCan) {
  // From -2 at speed 4, 1.2 s carry a shot across the player to 2.8. An unarmed one flies on; an
  // armed one ends as it hurts. Of the two left, the bomb ends the mine but not the glob.
  for (const auto& [name, hurts] : {std::pair{"glob", false}, {"mine", false}, {"orb", true}, {"stinger", true}}) {
    const float before = Health();
    const auto shot = Shot(name, {-2, 0});
    shot->Setup({1, 0, 0}, 10, 4, 5);
    RunSeconds(1.2);
    EXPECT_EQ(Health() < before, hurts) << name;
    EXPECT_EQ(shot->GetNode()->ActiveSelf(), !hurts) << name;
  }
  Logic().OnBombExplode.Raise(Player());
  ASSERT_EQ(Flying().size(), 1u);
  EXPECT_EQ(Flying()[0]->GetNode()->Name(), "glob");
}

TEST_F(ProjectileTest, AMineHurtsAsABlastAndIsHarmlessAgainOnItsNextFlight) {
  const auto mine = Shot("mine", {-4, 0});
  const float full = Health();
  // In 0.1 s it gets only from -4 to -3.5, short of the player, so the damage comes from the
  // blast. The next flight covers 7.5 and goes right through the player, which must cost nothing.
  mine->Setup({1, 0, 0}, 10, 5, 0.1f);
  RunSeconds(1.2);
  const float hurt = Health();
  EXPECT_LT(hurt, full);

  mine->SetPosition(Vec2(-4, 0));
  mine->Setup({1, 0, 0}, 10, 5, 5);
  RunSeconds(1.5);
  EXPECT_EQ(Health(), hurt);
  EXPECT_TRUE(mine->visual->ActiveInHierarchy());
}

TEST_F(ProjectileTest, ASplitterEndedInItsVolleyFliesAFullFlightNextTime) {
  const auto flake = Shot("snowflake", {10, 10});
  // With no flight time it splits at once: the seven are six pieces and the flake, still up when
  // the bomb strikes. The second flight of 1 s must be whole, so at 0.9 s the flake is alone and
  // at 1.3 s just the pieces remain.
  flake->Setup({1, 0, 0}, 10, 1, 0);
  RunFrames(3);
  EXPECT_EQ(Flying().size(), 7u);
  Logic().OnBombExplode.Raise(Player());
  flake->Setup({1, 0, 0}, 10, 1, 1);
  RunSeconds(0.9);
  EXPECT_THAT(Flying(), ElementsAre(flake));
  RunSeconds(0.4);
  EXPECT_EQ(Flying().size(), 6u);
}

TEST_F(ProjectileTest, ABouncerEndsAtTheContactAfterItsLastBounce) {
  WriteAsset("pen.json", R"({"layer": "Wall", "position": [10, 10], "LoopShape": {"size": [6, 6]}})");
  Clone(Assets::LoadTemplate<Node>("pen"), Playground::Root());
  const auto cog = Shot("cog", {10, 10});
  // At speed 5 the walls, 3 away from the centre, are met within 0.6 s and then at most every 1.2
  // s, so it flies down at 1 s and up at 2 s. Its 1.3 s of flight are over by then, yet it goes on
  // until it next meets a wall.
  cog->Setup({0, 1, 0}, 10, 5, 1.3f);
  for (const int heading : {-90, 90}) {
    RunSeconds(1);
    EXPECT_THAT(Headings(), ElementsAre(heading));
  }
  RunSeconds(0.7);
  EXPECT_THAT(Flying(), IsEmpty());
}

TEST_F(ProjectileTest, AShooterFansItsShotsAndIsSilentOnceRemoved) {
  const auto brute = Enemy(EnemyType::MiniBoss, 1, {-12, 0});
  // One long step by hand brings the shooter's next shots at once; the same step after Destroy
  // must add none.
  brute->Tick(4.1f);
  EXPECT_THAT(Headings(), UnorderedElementsAre(-30, 0, 30));
  EXPECT_EQ(Flying().at(0)->Atk(), 7);
  brute->Destroy();
  brute->Tick(4.1f);
  EXPECT_EQ(Flying().size(), 3u);
}

TEST_F(ProjectileTest, EachLifeOfADropperLeavesOneThing) {
  for (int life = 0; life < 2; ++life) {
    const float before = Health();
    Enemy(EnemyType::NormalEnemy, 2, {0, 0})->DieByGame();
    RunSeconds(1.2);
    EXPECT_EQ(Playground::Root()->GetAllInChildren<EnemyDamageZone>(Inactive::Include).size(), 1u);
    EXPECT_LT(Health(), before);
    Logic().OnBombExplode.Raise(Player());
    EXPECT_FALSE(Playground::Root()->GetInChildren<EnemyDamageZone>());
  }

  Enemy(EnemyType::NormalEnemy, 15, {0, 14})->DieByGame();
  RunSeconds(1);
  EXPECT_THAT(Headings(), ElementsAre(-90));
  RunSeconds(2);
  // The launcher left by the dead enemy must be gone after its shot, not just switched off.
  EXPECT_FALSE(Playground::Root()->GetInChildren<ProjectileLauncher>(Inactive::Include));
}

}  // namespace

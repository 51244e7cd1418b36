/*
 * Drives a wave system by hand and checks which enemies come, in which tick and where. Rows go in
 * through Add, time moves through Tick, and Tick answers the newcomers. The waves, enemies and
 * survive timer are shared through GameInfo, and a tick does not move the survive timer here, so a
 * test sets it itself to reach a row's start or end. Resumed battles need the system built again
 * once the resume flag and timer are set.
 */
#include "game/battle/waves/wave_system.h"

#include "game/battle/arena/playground.h"
#include "game/battle/entities/enemy_movement.h"
#include "game/battle/entities/enemy_presenter_base.h"
#include "game/battle/player/player_presenter.h"
#include "game/battle/systems/enemy_system.h"
#include "game/battle/waves/waves.h"
#include "game/data/config/config.h"
#include "support/battle_test.h"

using namespace Varrow;
using namespace BalanceKit;

namespace {

// Ticks a wave system of its own, and runs no frames: its enemies stay where they appear.
class WaveSystemTest : public BattleTest {
 protected:
  WaveSystemTest() {
    StartCampaign();
    waves.emplace(enemies);
    waves->OnStartWave.Subscribe([this](const WaveBalanceModel& row) { started.push_back(row.waveNumber); });
  }

  // Numbers the rows from 1 in the order they are added, which is how the started list names them.
  // The adjustment runs last, just before the row goes in, so it can override what is set here.
  void Add(EnemySpawnType type, int startCount, const std::function<void(WaveBalanceModel&)>& adjust = {}) {
    WaveBalanceModel row;
    row.waveNumber = static_cast<int>(GameInfo::waves.size()) + 1;
    row.spawnType = type;
    row.startSpawnCount = startCount;
    if (adjust) adjust(row);
    waves->InsertNewWave(row);
  }

  // Answers the enemies that this tick brought.
  std::vector<Ref<EnemyPresenterBase>> Tick(float deltaTime = 1) {
    // Newcomers are appended to the shared list, so those past its old size came in this tick.
    // This holds as long as no enemy leaves the list during the tick.
    const auto before = std::ssize(GameInfo::enemies);
    waves->Tick(deltaTime);
    return {GameInfo::enemies.begin() + before, GameInfo::enemies.end()};
  }

  // Declared before the wave system that is built on it, so that it is destroyed after it.
  EnemySystem enemies;
  std::optional<WaveSystem> waves;
  std::vector<int> started;
};

TEST_F(WaveSystemTest, RowsStartOneAFrameAfterTheFirstSecondAndUnknownKindsAreSkipped) {
  Add(EnemySpawnType::Solo, 2);
  Add(EnemySpawnType::InsideFence, 5);
  Add(EnemySpawnType::Solo, 3);
  Add(EnemySpawnType::Solo, 1, [](auto& row) { row.startTime = 30; });
  EXPECT_EQ(Tick(0.9f).size(), 0u);
  EXPECT_EQ(waves->LastActiveWave().waveNumber, 0);
  // The first of these ticks passes one second (0.9 + 0.2) and starts row 1 with its 2 enemies.
  // Row 2 takes its turn and is reported as started but brings none, row 3 brings 3, and row 4
  // waits for second 30.
  for (const size_t expected : {2, 0, 3, 0}) EXPECT_EQ(Tick(0.2f).size(), expected);
  EXPECT_THAT(started, testing::ElementsAre(1, 2, 3));
  EXPECT_EQ(waves->LastActiveWave().waveNumber, 3);
}

TEST_F(WaveSystemTest, AWaveRestsInABossFightAndEndsAfterItsEndTime) {
  // With no starting enemies the first tick only starts the wave; a pair is then due every 2
  // seconds until the default end time, 60.
  Add(EnemySpawnType::Solo, 0, [](auto& row) { row.countPerSpawn = 2, row.delayBetweenSpawns = 2; });
  EXPECT_EQ(Tick().size(), 0u);
  GameInfo::surviveTimeIsPaused = true;
  EXPECT_EQ(Tick(9).size(), 0u);
  GameInfo::surviveTimeIsPaused = false;
  GameInfo::surviveTimer = 60;
  EXPECT_EQ(Tick().size(), 2u);
  // Just past the end, the tick still brings the pair that is due; the wave is over from the next
  // tick on.
  GameInfo::surviveTimer = 60.1f;
  EXPECT_EQ(Tick(2).size(), 2u);
  EXPECT_EQ(Tick(2).size(), 0u);
}

TEST_F(WaveSystemTest, AResumedBattleStartsOnlyTheRowsThatHaveNotEnded) {
  GameInfo::loadFromProfile = true;
  GameInfo::surviveTimer = 120;
  // The fixture's system was built for a fresh battle. The new one has no subscribers, so the list
  // of started rows must be hooked up again.
  waves.emplace(enemies);
  waves->OnStartWave.Subscribe([this](const WaveBalanceModel& row) { started.push_back(row.waveNumber); });
  Add(EnemySpawnType::Solo, 1, [](auto& row) { row.startTime = 60, row.endTime = 61; });  // a mini-boss long gone
  Add(EnemySpawnType::Fixed, 4, [](auto& row) { row.startTime = 90, row.endTime = 150; });
  Add(EnemySpawnType::Solo, 2, [](auto& row) { row.startTime = 100, row.endTime = 119; });
  Add(EnemySpawnType::Solo, 3, [](auto& row) { row.startTime = 120, row.endTime = 180; });
  // Five ticks of 0.2 make up the quiet second. At 120 seconds rows 1 and 3 have ended (61 and
  // 119); they are passed over without costing a frame, so row 2 comes in the fifth tick and row 4
  // in the sixth.
  for (const size_t expected : {0, 0, 0, 0, 4, 3, 0}) EXPECT_EQ(Tick(0.2f).size(), expected);
  EXPECT_THAT(started, testing::ElementsAre(2, 4));
}

// The crowd of a resumed battle comes as its quiet second ends, all in the frames it came in before, but it is made
// during that second, a few a frame, so that the frames that bring it only set it up.
TEST_F(WaveSystemTest, AResumedBattlesCrowdIsMadeInItsQuietSecondAndComesAtOnce) {
  GameInfo::loadFromProfile = true;
  GameInfo::surviveTimer = 850;
  waves.emplace(enemies);
  // The first two rows share enemy 3, so 180 + 20 = 200 of it are wanted, and 15 of enemy 1 for
  // the pack.
  Add(EnemySpawnType::Fixed, 180, [](auto& row) { row.startTime = 720, row.endTime = 900, row.enemy.enemyID = 3; });
  Add(EnemySpawnType::Solo, 20, [](auto& row) { row.startTime = 840, row.endTime = 900, row.enemy.enemyID = 3; });
  Add(EnemySpawnType::Group, 15, [](auto& row) { row.startTime = 845, row.endTime = 900, row.enemy.enemyID = 1; });
  Add(EnemySpawnType::Solo, 50, [](auto& row) { row.startTime = 900, row.endTime = 960, row.enemy.enemyID = 5; });

  const auto ready = [this] { return enemies.MadeAheadCount(3) + enemies.MadeAheadCount(1); };
  // Compares the stock with that of the frame before. At no more than 8 a frame, the 215 enemies
  // need at least 27 of these 59 frames.
  for (int frame = 0, before = 0; frame < 59; ++frame, before = ready()) {  // the quiet second but its last frame
    EXPECT_EQ(Tick(1 / 60.f).size(), 0u);
    EXPECT_LE(ready() - before, 8) << "frame " << frame;
  }
  EXPECT_EQ(enemies.MadeAheadCount(3), 200);
  EXPECT_EQ(enemies.MadeAheadCount(1), 15);
  EXPECT_EQ(enemies.MadeAheadCount(5), 0);  // far off yet
  const Ref<Node> made = Playground::Root()->Find("EnemiesMadeAhead");
  ASSERT_TRUE(made);
  EXPECT_FALSE(made->ActiveInHierarchy());
  // Kept to show later that the crowd consists of these very nodes, moved under the playground's
  // root, and not of new ones.
  const std::vector<Node*> madeNodes = made->Children();

  std::vector<Ref<EnemyPresenterBase>> crowd;
  // The sixtieth frame still brings none; then the three rows that are due come one a frame, and
  // the row for second 900 stays away.
  for (const size_t expected : {0, 180, 20, 15, 0}) {
    const auto came = Tick(1 / 60.f);
    EXPECT_EQ(came.size(), expected);
    crowd.insert(crowd.end(), came.begin(), came.end());
  }
  EXPECT_EQ(ready(), 0);
  for (const auto& enemy : crowd) {
    EXPECT_TRUE(enemy->IsAlive());
    EXPECT_TRUE(enemy->GetNode()->ActiveInHierarchy());
    EXPECT_EQ(enemy->GetNode()->Parent(), Playground::Root());
    EXPECT_NE(std::ranges::find(madeNodes, enemy->GetNode()), madeNodes.end());
  }
}

// One that has lived is taken before one made ahead, as it was before anything was made ahead: a new enemy's timers
// are due at once, a reused one's are not.
TEST_F(WaveSystemTest, AnIdleEnemyIsTakenBeforeOneMadeAhead) {
  EnemyBalanceModel model;
  model.enemyID = 3;
  const Ref<EnemyPresenterBase> lived = enemies.SpawnEnemy(model, EnemySpawnType::Solo, Vec3(0));
  lived->Destroy();
  // A stock of three is asked for, and the idle enemy covers one of them, so two are made.
  EXPECT_EQ(enemies.MakeAhead(model, 3, 8), 2);  // the idle one counts
  EXPECT_EQ(enemies.MakeAhead(model, 3, 8), 0);
  EXPECT_EQ(enemies.SpawnEnemy(model, EnemySpawnType::Solo, Vec3(0)), lived);
  EXPECT_EQ(enemies.MadeAheadCount(3), 2);
  // With the idle enemy taken, the stock of two is one short of three, yet nothing is made:
  // mini-bosses are not made ahead.
  model.type = EnemyType::MiniBoss;
  EXPECT_EQ(enemies.MakeAhead(model, 3, 8), 0);
}

TEST_F(WaveSystemTest, AFixedWaveReplacesItsDeadOneAFrameUntilItEnds) {
  Add(EnemySpawnType::Fixed, 3, [](auto& row) { row.delayBetweenSpawns = 2; });
  const auto first = Tick();
  EXPECT_EQ(Tick(9).size(), 0u);
  first.at(0)->DieByGame();
  first.at(1)->DieByGame();
  // The delay of 2 seconds does not run while the wave is at full strength, so the 9 seconds
  // before count for nothing. The first replacement is due at 1.9 + 0.2, the second one frame
  // later.
  EXPECT_EQ(Tick(1.9f).size(), 0u);
  for (const size_t expected : {1, 1, 0}) EXPECT_EQ(Tick(0.2f).size(), expected);

  GameInfo::surviveTimer = 61;
  // Lets the wave see that its end has passed before the last of the first three dies.
  Tick();
  first.at(2)->DieByGame();
  EXPECT_EQ(Tick(9).size(), 0u);
}

TEST_F(WaveSystemTest, SoloEnemiesAppearOnTheEdgeOfTheirArenaKind) {
  // Puts the built-in tuning in place, which the distances below rely on.
  Config::Instance().gameplay.wave.solo = {};
  Player().presenter->SetPosition(Vec2(3, 4));
  const std::pair<EnvironmentType, bool (*)(Vec2)> kinds[] = {
      {EnvironmentType::Open, [](Vec2 p) { return std::abs(glm::distance(p, Vec2(3, 4)) - 20) < 1.01f; }},
      {EnvironmentType::Close, [](Vec2 p) { return std::abs(std::max(std::abs(p.x), std::abs(p.y)) - 11) < 0.51f; }},
      {EnvironmentType::Vertical,
       [](Vec2 p) { return std::abs(p.x) <= 7.5f && std::abs(std::abs(p.y - 4) - 20) < 1.01f; }},
  };
  for (const auto& [kind, onEdge] : kinds) {
    GameInfo::level.environmentType = kind;
    Add(EnemySpawnType::Solo, 30);
    EXPECT_EQ(std::ranges::count_if(Tick(), onEdge, [](const auto& enemy) { return Vec2(enemy->Position()); }), 30);
  }
}

TEST_F(WaveSystemTest, APackGathersAtItsLocationAndIsSentOffFlattened) {
  Config::Instance().gameplay.wave.group = {};
  Add(EnemySpawnType::Group, 10, [](auto& row) {
    row.enemy.enemyID = 3;
    row.groupSpawnLocation = EnemySpawnLocation::LowerRight;
    row.groupSpawnDirection = EnemySpawnDirection::Horizontal;
  });
  const auto pack = Tick();
  EXPECT_EQ(pack.size(), 10u);
  for (const auto& enemy : pack) {
    EXPECT_LE(glm::distance(Vec2(enemy->Position()), Vec2(15, -15)), 3.001f);
    // From (15, -15) the way to the middle is about (-0.7, 0.7). A horizontal pack drops the y
    // part and is not brought back to full length, so x stays near -0.7; the tolerance allows for
    // where in the pack an enemy stands.
    EXPECT_NEAR(enemy->movement->Direction().x, -0.7f, 0.12f);
    EXPECT_EQ(enemy->movement->Direction().y, 0);
  }
}

// As the bench keeps its crowd: one enemy at a time, out of turn, and each brought as its wave brings one.
TEST_F(WaveSystemTest, AnEnemyOutOfTurnComesAsItsWaveWouldBringIt) {
  Config::Instance().gameplay.wave.group = {};
  const auto row = MakeShared<WaveBalanceModel>();
  row->enemy.enemyID = 3;
  row->spawnType = EnemySpawnType::Group;
  row->groupSpawnLocation = EnemySpawnLocation::LowerRight;
  row->groupSpawnDirection = EnemySpawnDirection::Horizontal;
  RandomGenerator random(5);
  // Built directly on its row and not inserted, so no tick starts it; SpawnNow alone brings the
  // enemy.
  GroupWave pack(row, random, *waves);
  const Ref<EnemyPresenterBase> rusher = pack.SpawnNow();
  ASSERT_TRUE(rusher);
  EXPECT_EQ(rusher->SpawnType(), EnemySpawnType::Group);
  EXPECT_LE(glm::distance(Vec2(rusher->Position()), Vec2(15, -15)), 3.001f);
  EXPECT_NEAR(rusher->movement->Direction().x, -0.7f, 0.12f);

  const auto single = MakeShared<WaveBalanceModel>();
  single->enemy.enemyID = 1;
  SoloWave ring(single, random, *waves);
  const Ref<EnemyPresenterBase> chaser = ring.SpawnNow();
  ASSERT_TRUE(chaser);
  EXPECT_EQ(chaser->SpawnType(), EnemySpawnType::Solo);
  EXPECT_NEAR(glm::length(Vec2(chaser->Position())), Config::Gameplay().wave.solo.openSpawnRadius, 1.001f);
}

TEST_F(WaveSystemTest, InAClosedArenaAPackMovesAwayFromThePlayerAsFarAsItCan) {
  GameInfo::level.environmentType = EnvironmentType::Close;
  Player().presenter->SetPosition(Vec2(-8, 8));
  Add(EnemySpawnType::Group, 1);
  Tick();
  // The wave writes the location it settled on back into its row, which is where the test reads
  // it.
  EXPECT_NE(GameInfo::waves.back()->groupSpawnLocation, EnemySpawnLocation::UpperLeft);

  // No place in this arena is 100 away from the player, so the pack falls back to the farthest
  // one: the corner opposite the player's upper left.
  Config::Instance().gameplay.wave.group.closeForbiddenRadius = 100;
  Add(EnemySpawnType::Group, 1);
  Tick();
  EXPECT_EQ(GameInfo::waves.back()->groupSpawnLocation, EnemySpawnLocation::LowerRight);
}

}  // namespace

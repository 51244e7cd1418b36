/*
 * Checks two things about a running battle: where an enemy that fell off screen is put back, and
 * whether battles leave objects behind. The first test moves the player, so that "ahead" has a
 * direction, and calls the screen-out handler directly for three arena kinds. The second plays ten
 * whole battles, so its state runs from one battle into the next.
 */
#include "game/battle/entities/enemy_presenter_base.h"
#include "game/battle/player/player_presenter.h"
#include "game/data/config/config.h"
#include "support/battle_test.h"

using namespace Varrow;

namespace {

using BattleLevelTest = BattleTest;

TEST_F(BattleLevelTest, AnEnemyLeftBehindComesBackAheadUnlessTheArenaIsClosed) {
  StartCampaign();
  const Ref<EnemyPresenterBase> enemy = SpawnEnemy({19, 0});
  const auto bringBack = [&](EnvironmentType arena) {
    GameInfo::level.environmentType = arena;
    enemy->SetPosition(Vec2(50, 50));
    Logic().EnemyScreenOut(*enemy);
    return Vec2(enemy->Position());
  };
  const auto& area = Config::Gameplay().wave.respawnConfig;
  Player().presenter->Move({-1, 1});
  for (int draw = 0; draw < 8; ++draw) {
    const Vec2 open = bringBack(EnvironmentType::Open);
    // The player has just moved by {-1, 1}, so ahead means left and up: x at most about 0 and y at
    // least about 0.
    EXPECT_TRUE(open.x <= 0.2f && open.y >= -0.2f);
    EXPECT_NEAR(glm::length(open), area.openSpawnRadius, area.openSpawnEdgeThickness + 0.2f);

    const Vec2 corridor = bringBack(EnvironmentType::Vertical);
    EXPECT_LE(std::abs(corridor.x), area.verticalSpawnWidth / 2);
    EXPECT_NEAR(std::abs(corridor.y), area.verticalSpawnHight / 2, area.verticalSpawnEdgeThickness + 0.2f);
  }
  // A closed arena puts nothing back, so the enemy stays at the far point where the lambda left
  // it.
  EXPECT_EQ(bringBack(EnvironmentType::Close), Vec2(50, 50));
}

TEST_F(BattleLevelTest, TenBattlesLeaveAsManyObjectsAsOne) {
  std::vector<int> counts;
  for (int battle = 0; battle < 10; ++battle) {
    StartTrial(battle % 5, 0);
    for (int i = 0; i < 12; ++i) SpawnEnemy(Math::Direction(30.0f * i) * 5.0f);
    RunSeconds(4);
    Logic().OpenSupplyChoice(Player());
    Logic().OpenGoldChest(Player());
    // Odd battles end in a loss whose result is closed, even ones in Pause, so both ways out are
    // counted.
    Logic().GameFinished(battle % 2 ? GameFinishState::Lose : GameFinishState::Pause);
    if (battle % 2) CloseResult();
    RunSeconds(6);
    counts.push_back(Scene::ObjectCount());
  }
  // The first battle sets the baseline, so a single object left over by a later battle fails the
  // test.
  EXPECT_THAT(counts, testing::Each(counts.front()));
}

}  // namespace

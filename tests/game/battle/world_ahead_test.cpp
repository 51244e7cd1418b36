#include "game/battle/screen/world_ahead.h"

#include <set>

#include "game/battle/player/player_presenter.h"
#include "game/battle/systems/enemy_system.h"
#include "game/data/balance/battle_lookups.h"
#include "game/data/info/game_info.h"
#include "support/battle_test.h"

using namespace Varrow;

namespace {

class WorldAheadTest : public BattleTest {
 protected:
  // Spawns one enemy of each kind that the chapter's waves bring, around the player; answers how many kinds.
  static size_t SpawnEachKind() {
    std::set<int> kinds;
    float angle = 0;
    for (const Shared<BalanceKit::WaveBalanceModel>& wave : GameInfo::waves) {
      if (!kinds.insert(wave->enemy.enemyID).second) continue;
      BalanceKit::EnemyBalanceModel model = wave->enemy;
      model.speed = 0;
      angle += 1.1f;
      const Vec3 at = Player().presenter->Position() + Vec3(7 * std::cos(angle), 7 * std::sin(angle), 0);
      Logic().TryGetSystem<EnemySystem>()->SpawnEnemy(model, BalanceKit::EnemySpawnType::Solo, at);
    }
    return kinds.size();
  }
};

// Every kind of enemy that the chapter's waves bring grows into place and takes its gait, drawn from rasters made
// ahead from the battle's own plan: the frames in which they come make none of their own.
TEST_F(WorldAheadTest, ABattlesEnemiesAreDrawnFromRastersMadeAhead) {
  StartCampaign(2);
  GameInfo::waves =
      BalanceKit::BalanceUtils::Battle::GetWaves(GameInfo::mode, GameInfo::level.number);  // the battle's own plan
  WorldAhead world;
  while (world.PrepareNext()) DrawFrames(1);
  DrawUntilRasterisedAhead();
  ASSERT_GE(SpawnEachKind(), 3u);
  EXPECT_EQ(DrawFrames(40), 0);
}

// Without them, each kind's drawings are made by the frames that first draw them, a rung of its growth at a time.
TEST_F(WorldAheadTest, WithoutThemTheFramesMakeTheirOwn) {
  StartCampaign(2);  // with no waves, so the battle screen prepares none of them
  DrawFrames(30);
  DrawUntilRasterisedAhead();
  GameInfo::waves = BalanceKit::BalanceUtils::Battle::GetWaves(GameInfo::mode, GameInfo::level.number);
  ASSERT_GE(SpawnEachKind(), 3u);
  EXPECT_GE(DrawFrames(40), 6);
}

}  // namespace

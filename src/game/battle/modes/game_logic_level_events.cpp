// How a level answers its systems. They belong to the controller, so their handlers may hold it.

#include "game/battle/arena/playground.h"
#include "game/battle/entities/boss_presenter_base.h"
#include "game/battle/entities/enemy_presenter_base.h"
#include "game/battle/modes/game_logic_level.h"
#include "game/battle/player/player_presenter.h"
#include "game/battle/screen/state_game.h"
#include "game/battle/systems/alert_system.h"
#include "game/battle/systems/boss_system.h"
#include "game/battle/systems/diamond_system.h"
#include "game/battle/systems/enemy_system.h"
#include "game/battle/waves/wave_system.h"
#include "game/data/config/config.h"
#include "game/data/factory.h"
#include "game/data/helpers/spawn_edges.h"
#include "game/framework/ext/random_ex.h"
#include "game/services/logic/analytics.h"

namespace Varrow {
namespace {

using Status = Zyl::Analytics::ProgressionStatus;
using Zyl::Analytics::Progression::NewEvent;

std::string WaveText(int waveNumber) { return fmt::format("wave_{}", waveNumber); }
std::string BossText(int groupIndex) { return fmt::format("boss_{}", groupIndex); }

// Walks by index and reads the size again on each turn, because a death may change the list and a
// range loop would hold iterators into it. The reference is copied for the same reason.
void KillAllEnemies() {
  for (size_t i = 0; i < GameInfo::enemies.size(); ++i) {
    const Ref<EnemyPresenterBase> enemy = GameInfo::enemies[i];
    if (enemy && enemy->IsAlive()) enemy->DieByGame();
  }
}

// Gives the left end of the boss row in the two arenas that follow the player. With a
// `bossesSpace` of 6, a `centerOffset` of (0, 5) and the player at (4, 10), Open gives (1, 15).
// Vertical ignores the player's x and gives (-3, 15).
Vec3 BossMarkerPosition() {
  const Model::BossConfig& config = Config::Gameplay().boss;
  const Vec3 player = GameInfo::Player().presenter->Position();
  const Vec3 halfSpace{config.bossesSpace / 2, 0, 0};
  switch (GameInfo::level.environmentType) {
    case EnvironmentType::Open:
      return player + config.centerOffset - halfSpace;
    case EnvironmentType::Vertical:
      return Vec3(0, player.y, 0) + config.centerOffset - halfSpace;
    case EnvironmentType::Close:
      break;
  }
  return halfSpace;
}

}  // namespace

void GameLogic_Level::OnGameStarted() {
  GameLogic::OnGameStarted();
  NewEvent(Status::Start, AnalyticsLevel());
}

// A quit battle sends no progression event, as it is neither a win nor a loss. A loss also names
// where it happened: the boss group if one is active, otherwise the last active wave.
void GameLogic_Level::ReportResult() {
  if (GameInfo::finishState == GameFinishState::Win) {
    NewEvent(Status::Complete, AnalyticsLevel());
  } else if (GameInfo::finishState == GameFinishState::Lose) {
    const Info::Boss& boss = GameInfo::boss;
    NewEvent(Status::Fail, AnalyticsLevel(),
             boss.active ? BossText(boss.bossGroupHeadIndex - 1) : WaveText(waveSystem->LastActiveWave().waveNumber));
  }
}

std::unique_ptr<EnemySystem> GameLogic_Level::CreateEnemySystem() {
  auto system = std::make_unique<EnemySystem>();
  // The handler looks up `diamondSystem` when an enemy dies, not now, so that system must still
  // exist for as long as enemies can die.
  system->OnNormalEnemyDie.Subscribe([this](EnemyPresenterBase& enemy) { diamondSystem->SpawnDiamond(enemy); });
  system->OnMiniBossEnemyDie.Subscribe([this](EnemyPresenterBase& enemy) {
    diamondSystem->SpawnDiamond(enemy);
    DropPickup(PickupType::SkillChest, enemy.Position());
  });
  return system;
}

std::unique_ptr<WaveSystem> GameLogic_Level::CreateWaveSystem() {
  auto system = std::make_unique<WaveSystem>(*enemySystem);
  system->OnStartWave.Subscribe([this](const BalanceKit::WaveBalanceModel& wave) {
    NewEvent(Status::Start, AnalyticsLevel(), WaveText(wave.waveNumber));
  });
  return system;
}

std::unique_ptr<BossSystem> GameLogic_Level::CreateBossSystem() {
  auto system = std::make_unique<BossSystem>();
  system->OnBossGroupStart.Subscribe([this](const BalanceKit::BossGroupBalanceModel&) {
    // Clears the field before the boss panel appears, so the fight starts without the enemies left
    // from the waves.
    KillAllEnemies();
    uiPanel->SetActiveBossPanel(true);
    NewEvent(Status::Start, AnalyticsLevel(), BossText(GameInfo::boss.bossGroupHeadIndex));
  });
  system->OnBossGroupEnd.Subscribe([this](const BalanceKit::BossGroupBalanceModel&) {
    alertSystem->ResetBossAlert();
    uiPanel->SetActiveBossPanel(false);
    // The start event uses the head index as it is, while this one and a loss subtract one. A
    // group announced as boss_0 is therefore closed as boss_0 when the index stands at 1.
    NewEvent(Status::Complete, AnalyticsLevel(), BossText(GameInfo::boss.bossGroupHeadIndex - 1));
  });
  // DropBossRewards is virtual, so a mode can add its own drops to those of the level.
  system->OnBossDie.Subscribe([this](BossPresenterBase& boss) { DropBossRewards(boss.Position()); });
  return system;
}

std::unique_ptr<AlertSystem> GameLogic_Level::CreateAlertSystem() {
  auto system = std::make_unique<AlertSystem>();
  system->OnBossAlert.Subscribe([this] {
    uiPanel->ShowBossAlert();
    Clone(Factory::BossFightPlaygroundAlert(), Playground::Root())->SetPosition(BossMarkerPosition());
  });
  system->OnWaveAlert.Subscribe([this] { uiPanel->ShowWaveAlert(); });
  return system;
}

void GameLogic_Level::DropBossRewards(Vec3 position) {
  // With a duration of 600, a boss killed at 599.9 seconds drops the three pickups below and one
  // killed at 600 drops none of them.
  if (GameInfo::surviveTimer >= static_cast<float>(GameInfo::level.duration)) return;
  for (const PickupType type : {PickupType::Heal, PickupType::Magnet, PickupType::SkillChest}) {
    DropPickup(type, BossDropPosition(position));
  }
}

// Draws a new random point on each call, within the configured radius of the boss, so that several
// drops spread out instead of lying on one spot.
Vec3 GameLogic_Level::BossDropPosition(Vec3 bossPosition) {
  return bossPosition +
         Quorvel::RandomEx::InsideUnitCircle(random) * Config::Gameplay().boss.bossDieRewardPositionRadius;
}

// Moves an enemy that was left behind to a new place near the player instead of letting it trail
// out of sight. Enemies spawned as a group are left where they are, and so are those in a Close
// arena, which matches neither branch.
void GameLogic_Level::EnemyScreenOut(EnemyPresenterBase& enemy) {
  if (enemy.SpawnType() == BalanceKit::EnemySpawnType::Group) return;
  const auto& area = Config::Gameplay().wave.respawnConfig;
  const PlayerPresenter& player = *GameInfo::Player().presenter;

  if (GameInfo::level.environmentType == EnvironmentType::Vertical) {
    // The box is centred on x 0 but follows the player's y. With a width of 20, a height of 30 and
    // the player at y 100, it spans x -10 to 10 and y 85 to 115.
    const Vec2 half = Vec2(area.verticalSpawnWidth, area.verticalSpawnHight) / 2.0f;
    const float y = player.Position().y;
    enemySystem->RespawnEnemy(
        enemy, Utils::GetRandomRectangleTopDownEdgePosition(random, -half.x, half.x, y - half.y, y + half.y,
                                                            area.verticalSpawnEdgeThickness));
  } else if (GameInfo::level.environmentType == EnvironmentType::Open) {
    Vec3 ahead = Utils::GetRandomCircleEdgePosition(random, area.openSpawnRadius, area.openSpawnEdgeThickness);
    const Vec2 forward = player.ForwardDirection();
    // Mirrors the point into the quadrant the player is heading for: (-3, 4) with a forward of (1,
    // -1) becomes (3, -4), so the enemy comes back in front.
    ahead.x = std::abs(ahead.x) * Math::Sign(forward.x);
    ahead.y = std::abs(ahead.y) * Math::Sign(forward.y);
    enemySystem->RespawnEnemy(enemy, player.Position() + ahead);
  }
}

}  // namespace Varrow

/*
 * Decides when, where and how many enemies a running wave brings in. `WaveSystem` starts and ticks
 * the waves; the base class keeps the spawn timer, and each kind of wave places its enemies in its
 * own `Spawn`. Every spawn ends in `SpawnAt`, which goes back through the owning system, so that
 * its listeners hear of it. The row is shared with `GameInfo::waves`, and a group wave may write
 * to it.
 */
#include "game/battle/waves/waves.h"

#include <algorithm>

#include "game/battle/arena/spawn_points.h"
#include "game/battle/entities/enemy_movement.h"
#include "game/battle/entities/enemy_presenter_base.h"
#include "game/battle/waves/wave_system.h"
#include "game/data/config/config.h"
#include "game/data/info/game_info.h"
#include "game/framework/ext/random_ex.h"

namespace Varrow {
namespace {

using BalanceKit::EnemySpawnDirection;
using BalanceKit::EnemySpawnLocation;

// `PointAwayFromPlayer` casts 0 to 7 to a location, so the enum must number its places from 0
// without a gap.
constexpr int kLocationCount = 8;

Vec3 PointOf(EnemySpawnLocation location, const Rect& area) {
  using enum EnemySpawnLocation;
  // Each axis is settled by itself, and one that no line claims stays at the centre. In an area
  // from (0, 0) to (10, 6), `UpperLeft` gives (0, 6) and `Left` gives (0, 3).
  const auto among = [&](auto... wanted) { return ((location == wanted) || ...); };
  Vec3 point(area.Center(), 0);
  if (among(UpperLeft, Left, LowerLeft)) point.x = area.min.x;
  if (among(UpperRight, Right, LowerRight)) point.x = area.max.x;
  if (among(LowerLeft, Down, LowerRight)) point.y = area.min.y;
  if (among(UpperLeft, Up, UpperRight)) point.y = area.max.y;
  return point;
}

}  // namespace

void WaveBase::Tick(float deltaTime) {
  if (waveModel->countPerSpawn <= 0) return;
  spawnTimer += deltaTime;
  if (spawnTimer < waveModel->delayBetweenSpawns) return;
  // The overshoot is dropped, and a long frame still brings one batch: with a delay of 1 s and
  // ticks of 0.4 s, batches come every 1.2 s.
  spawnTimer = 0;
  Spawn(waveModel->countPerSpawn);
}

Ref<EnemyPresenterBase> WaveBase::SpawnNow() {
  // `Spawn` returns nothing, so the enemy comes back through this field. Clearing it keeps an
  // enemy of an earlier spawn from being returned.
  lastSpawned = nullptr;
  Spawn(1);
  return lastSpawned;
}

Ref<EnemyPresenterBase> WaveBase::SpawnAt(Vec3 position) {
  lastSpawned = owner.SpawnEnemy(waveModel->enemy, waveModel->spawnType, position);
  return lastSpawned;
}

void SoloWave::Spawn(int count) {
  for (int i = 0; i < count; ++i) SpawnAt(DrawSpawnPoint(random, Config::Gameplay().wave.solo, PlayerPosition()));
}

void GroupWave::Spawn(int count) {
  for (int i = 0; i < count; ++i) {
    // Drawn before `BasePoint`, which may draw from the same generator; another order would give
    // another battle for the same seed.
    const Vec3 offset = Quorvel::RandomEx::InsideUnitCircle(random) * Config::Gameplay().wave.group.spawnRadius;
    if (const Ref<EnemyPresenterBase> enemy = SpawnAt(BasePoint() + offset)) SendOff(*enemy);
  }
}

Vec3 GroupWave::BasePoint() {
  const Model::GroupWaveConfig& group = Config::Gameplay().wave.group;
  const Vec2 player = PlayerPosition();
  const EnemySpawnLocation location = waveModel->groupSpawnLocation;
  // An open arena's area moves with the player on both axes, a vertical one's only along y, and a
  // closed one's stays around the origin.
  switch (GameInfo::level.environmentType) {
    case EnvironmentType::Open:
      return PointOf(location, Rect::Around(player, {group.openSpawnWidth, group.openSpawnHight}));
    case EnvironmentType::Close:
      return PointAwayFromPlayer(Rect::Around({0, 0}, {group.closeSpawnWidth, group.closeSpawnHight}),
                                 group.closeForbiddenRadius);
    case EnvironmentType::Vertical:
      return PointOf(location, Rect::Around({0, player.y}, {group.verticalSpawnWidth, group.verticalSpawnHight}));
  }
  return Vec3(0);
}

// The location that it settles on goes into the row, so that the rest of the pack joins it there.
Vec3 GroupWave::PointAwayFromPlayer(const Rect& area, float forbiddenRadius) {
  const Vec3 player = PlayerPosition();
  const auto distance = [&](int location) {
    return glm::distance(PointOf(EnemySpawnLocation(location), area), player);
  };
  int location = static_cast<int>(waveModel->groupSpawnLocation);
  int farthest = 0;  // the first of the farthest
  for (int other = 1; other < kLocationCount; ++other) {
    if (distance(other) > distance(farthest)) farthest = other;
  }
  // If even the farthest place is too near, it has to do, as the draw below would never end.
  // Otherwise the row's own place is kept when it is far enough, without a draw.
  if (distance(farthest) < forbiddenRadius) {
    location = farthest;
  } else {
    while (distance(location) < forbiddenRadius) location = random.Next(kLocationCount);
  }
  waveModel->groupSpawnLocation = EnemySpawnLocation(location);
  return PointOf(waveModel->groupSpawnLocation, area);
}

void GroupWave::SendOff(EnemyPresenterBase& enemy) const {
  if (!enemy.movement) return;
  // Taken once, at the spawn. With the player at an offset of (3, 4) this is (0.6, 0.8), so
  // `Vertical` passes (0, 0.8) and `Horizontal` (0.6, 0).
  const Vec3 toPlayer = Math::Normalized(PlayerPosition() - enemy.Position());
  switch (waveModel->groupSpawnDirection) {
    case EnemySpawnDirection::Vertical:
      return enemy.movement->SetDirection({0, toPlayer.y, 0});
    case EnemySpawnDirection::Horizontal:
      return enemy.movement->SetDirection({toPlayer.x, 0, 0});
    case EnemySpawnDirection::Diagonal:
      return enemy.movement->SetDirection(toPlayer);
  }
}

void FixedWave::Tick(float deltaTime) {
  if (enemySpawningCount <= 0) return;
  spawnTimer += deltaTime;
  if (spawnTimer < waveModel->delayBetweenSpawns) return;
  // The timer runs only while replacements are owed, and stays past the delay until the last one.
  // With a delay of 2 s and three deaths at once, the first replacement comes after 2 s and the
  // others in the next two ticks.
  if (--enemySpawningCount == 0) spawnTimer = 0;
  Spawn(1);
}

void FixedWave::Spawn(int count) {
  for (int i = 0; i < count; ++i) {
    const Ref<EnemyPresenterBase> enemy =
        SpawnAt(DrawSpawnPoint(random, Config::Gameplay().wave.fixedWave, PlayerPosition()));
    // Replacements come through here too, so their deaths count in turn. This must follow
    // `SpawnAt`, which clears the events of a reused enemy.
    if (enemy) enemy->OnDie.Subscribe(this, [this] { ++enemySpawningCount; });  // ends with the wave
  }
}

}  // namespace Varrow

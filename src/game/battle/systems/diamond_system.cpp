/*
 * Spawns gems at the start, at intervals and from enemies, and recycles them through a pool sorted
 * by id. SpawnDiamond puts a gem into `GameInfo::diamonds`; its OnDeactive event leads to
 * DestroyDiamond, which takes it out and pools it. So a gem in play is in the list, and a
 * collected one waits in the pool.
 */
#include "game/battle/systems/diamond_system.h"

#include <algorithm>

#include "game/battle/arena/playground.h"
#include "game/battle/arena/spawn_points.h"
#include "game/battle/entities/enemy_presenter_base.h"
#include "game/battle/loaders/factory_creators.h"
#include "game/battle/pickups/diamond.h"
#include "game/data/balance/gameplay_lookups.h"
#include "game/data/config/config.h"
#include "game/data/factory.h"
#include "game/data/helpers/spawn_edges.h"
#include "game/data/info/game_info.h"

namespace Varrow {
namespace {

// Copies the idle gems' area into the form that DrawSpawnPoint takes, so that they use the same
// placing code as a wave config.
Model::GeneralWaveConfig SpawnAreaOf(const Model::IdleDiamondConfig& idle) {
  return {.openSpawnRadius = idle.openSpawnRadius,
          .openSpawnEdgeThickness = idle.openSpawnEdgeThickness,
          .verticalSpawnWidth = idle.verticalSpawnWidth,
          .verticalSpawnHight = idle.verticalSpawnHight,
          .verticalSpawnEdgeThickness = idle.verticalSpawnEdgeThickness,
          .closeSpawnWidth = idle.closeSpawnWidth,
          .closeSpawnHight = idle.closeSpawnHight,
          .closeSpawnEdgeThickness = idle.closeSpawnEdgeThickness,
          .closeForbiddenRadius = idle.closeForbiddenRadius};
}

}  // namespace

DiamondSystem::DiamondSystem() : random(GameInfo::RandomSeed()) {
  const Model::StartDiamondConfig& ring = Config::Gameplay().diamond.levelStart;
  for (int i = 0; i < ring.diamondCount; ++i) {
    const Vec3 offset = Utils::GetRandomCircleEdgePosition(random, ring.spawnRadius, ring.spawnEdgeThickness);
    SpawnDiamond(ring.diamondId, PlayerPosition() + offset);
  }
}

void DiamondSystem::Tick(float deltaTime) {
  // Returns before the timer is advanced, so a boss fight does not count towards the next idle
  // gems.
  if (GameInfo::boss.active) return;
  const Model::IdleDiamondConfig& idle = Config::Gameplay().diamond.levelIdle;
  idleDiamondTimer += deltaTime;
  if (idleDiamondTimer < idle.diamondInterval) return;
  idleDiamondTimer = 0;
  for (int i = 0; i < idle.diamondCount; ++i) {
    SpawnDiamond(idle.diamondId, DrawSpawnPoint(random, SpawnAreaOf(idle), PlayerPosition()));
  }
}

Ref<Diamond> DiamondSystem::SpawnDiamond(int id, Vec3 position) {
  Ref<Diamond> diamond = objectPool.TryPop(id);
  if (!diamond) {
    diamond = Factory::Diamonds::CreateDiamond(id, Playground::Root());
    // Subscribed only when the gem is made. A pooled gem still has its handler, and a second one
    // would run DestroyDiamond twice for one pickup.
    diamond->OnDeactive.Subscribe(this, [this](Diamond& collected) { DestroyDiamond(collected); });
  }
  diamond->SetPosition(position);
  diamond->Setup();
  GameInfo::diamonds.push_back(diamond);
  return diamond;
}

void DiamondSystem::SpawnDiamond(const EnemyPresenterBase& enemy) {
  const int id = BalanceKit::BalanceUtils::Gameplay::GetDiamondID(enemy.DiamondModel());
  // An id of 0 or less means that the draw gave no gem.
  if (id > 0) SpawnDiamond(id, enemy.Position());
}

void DiamondSystem::DestroyDiamond(Diamond& diamond) {
  const auto listed = std::ranges::find(GameInfo::diamonds, Ref<Diamond>(&diamond));
  if (listed == GameInfo::diamonds.end()) return;  // DestroyAllDiamonds has pooled it in its flight
  *listed = GameInfo::diamonds.back();
  // The last gem has taken the place of the removed one, so nothing is shifted: A, B, C, D without
  // B becomes A, D, C. This is why the list has no order.
  GameInfo::diamonds.pop_back();
  objectPool.Push(diamond.Id(), &diamond);
}

// Clears the field but keeps the gems for reuse, unlike DestroySystem, which destroys the listed
// ones and empties the pool.
void DiamondSystem::DestroyAllDiamonds() {
  for (const Ref<Diamond>& diamond : GameInfo::diamonds) {
    diamond->SetActive(false);
    objectPool.Push(diamond->Id(), diamond);
  }
  GameInfo::diamonds.clear();
}

void DiamondSystem::DestroySystem() {
  for (const Ref<Diamond>& diamond : GameInfo::diamonds) {
    // An entry may already be null here, if its object went before this teardown.
    if (diamond) diamond->GetNode()->Destroy();
  }
  GameInfo::diamonds.clear();
  objectPool.Clear();
}

}  // namespace Varrow

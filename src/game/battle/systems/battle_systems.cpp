/*
 * Passes the battle's ticks, teardown and lookups on to its five systems. The deriving controller
 * must have made them all before the first tick.
 */
#include "game/battle/systems/battle_systems.h"

#include "game/battle/systems/alert_system.h"
#include "game/battle/systems/boss_system.h"
#include "game/battle/systems/diamond_system.h"
#include "game/battle/systems/enemy_system.h"
#include "game/battle/waves/wave_system.h"

namespace Varrow {

// Defined here, where the systems are complete types: the header only declares them, and
// unique_ptr needs the full type to delete one.
BattleSystems::BattleSystems() = default;

BattleSystems::~BattleSystems() = default;

void BattleSystems::TickSystems(float deltaTime) {
  diamondSystem->Tick(deltaTime);
  waveSystem->Tick(deltaTime);
  enemySystem->Tick(deltaTime);
  bossSystem->Tick(deltaTime);
  // After the bosses, so that it sees the group index they may just have moved on.
  alertSystem->Tick(deltaTime);
}

void BattleSystems::FixedTickSystems(float step) { enemySystem->FixedTick(step); }

void BattleSystems::DestroySystems() {
  waveSystem->DestroySystem();
  enemySystem->DestroySystem();
  bossSystem->DestroySystem();
  diamondSystem->DestroySystem();
}

// The caller must cast the result back to exactly the type it asked for.
void* BattleSystems::FindOwnSystem(const std::type_info& type) const {
  if (type == typeid(DiamondSystem)) return diamondSystem.get();
  if (type == typeid(WaveSystem)) return waveSystem.get();
  if (type == typeid(EnemySystem)) return enemySystem.get();
  if (type == typeid(BossSystem)) return bossSystem.get();
  if (type == typeid(AlertSystem)) return alertSystem.get();
  return nullptr;
}

}  // namespace Varrow

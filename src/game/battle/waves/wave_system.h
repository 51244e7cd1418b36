#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/core/shared.h"
#include "game/data/balance/level_models.h"

namespace Varrow {

class EnemyPresenterBase;
class EnemySystem;
class WaveBase;

// Starts the level's waves as their times come, one a frame and in the order of their rows, and runs them to their end.
class WaveSystem {
 public:
  explicit WaveSystem(EnemySystem& enemySystem);  // which must outlive it
  ~WaveSystem();

  void Tick(float deltaTime);
  void DestroySystem();

  void InsertNewWave(const BalanceKit::WaveBalanceModel& row);
  const std::vector<Shared<BalanceKit::WaveBalanceModel>>& WaveModels() const;
  float LevelTimer() const;
  // The row started last. Before the first, one whose `waveNumber` is 0.
  const BalanceKit::WaveBalanceModel& LastActiveWave() const;

  Ref<EnemyPresenterBase> SpawnEnemy(const BalanceKit::EnemyBalanceModel& enemy, BalanceKit::EnemySpawnType spawnType,
                                     Vec3 position, std::function<void()> onDeath = {});

  Event<const BalanceKit::WaveBalanceModel&> OnStartWave;
  Event<const BalanceKit::EnemyBalanceModel&, Vec3> OnSpawnEnemy;

 private:
  void StartNextWaveIfDue();
  void MakeEnemiesAhead();
  bool PassedOver(const BalanceKit::WaveBalanceModel& row) const;

  EnemySystem& enemySystem;
  RandomGenerator randomInstance;
  std::vector<std::unique_ptr<WaveBase>> activeWaves;
  float updateTimer = 0;
  size_t currentWaveModelIndex = 0;  // of the next row to start
  float resumedAt = -1;              // the time at which a battle from the save went on
};

}  // namespace Varrow

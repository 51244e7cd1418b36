#pragma once

#include <functional>

#include "engine/core/event.h"
#include "game/battle/entities/object_pool.h"
#include "game/data/balance/level_models.h"

namespace Varrow {

class EnemyPresenterBase;

// Brings ordinary enemies and mini-bosses into one battle, ticks them, and keeps `GameInfo::enemies`.
class EnemySystem : public Tracked {
 public:
  // None for a row of the kind `Boss`.
  Ref<EnemyPresenterBase> SpawnEnemy(const BalanceKit::EnemyBalanceModel& model, BalanceKit::EnemySpawnType spawnType,
                                     Vec3 position, std::function<void()> onDeath = {});
  EnemyPresenterBase& RespawnEnemy(EnemyPresenterBase& enemy, Vec3 position);

  void Tick(float deltaTime);
  void FixedTick(float step);
  void DestroySystem();

  Event<EnemyPresenterBase&> OnNormalEnemyDie;
  Event<EnemyPresenterBase&> OnMiniBossEnemyDie;

 private:
  Ref<EnemyPresenterBase> TakeNormalEnemy(const BalanceKit::EnemyBalanceModel& model);
  Ref<EnemyPresenterBase> CreateMiniBoss(const BalanceKit::EnemyBalanceModel& model);

  ObjectPoolWithId<EnemyPresenterBase> normalEnemyObjectPool{800};
  float deactivatedEnemiesTimer = 0;
};

}  // namespace Varrow

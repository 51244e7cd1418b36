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
  // Makes up to `budget` ordinary enemies of the row's kind ahead, until `wanted` of them could be brought in without
  // being made then (the idle ones count). Each is brought in as one made at that moment would be: only when none is
  // idle, and its life begins as it joins the arena. Returns how many it made; none for a mini-boss.
  int MakeAhead(const BalanceKit::EnemyBalanceModel& model, int wanted, int budget);
  int MadeAheadCount(int enemyId) const { return madeAhead.Count(enemyId); }

  void Tick(float deltaTime);
  void FixedTick(float step);
  void DestroySystem();

  Event<EnemyPresenterBase&> OnNormalEnemyDie;
  Event<EnemyPresenterBase&> OnMiniBossEnemyDie;

 private:
  Ref<EnemyPresenterBase> TakeNormalEnemy(const BalanceKit::EnemyBalanceModel& model);
  Ref<EnemyPresenterBase> CreateMiniBoss(const BalanceKit::EnemyBalanceModel& model);

  ObjectPoolWithId<EnemyPresenterBase> normalEnemyObjectPool{800};
  // Enemies that have never lived, under an inactive object of the arena: nothing on them has run yet.
  ObjectPoolWithId<EnemyPresenterBase> madeAhead{0};
  Ref<Node> madeAheadParent;
  float deactivatedEnemiesTimer = 0;
};

}  // namespace Varrow

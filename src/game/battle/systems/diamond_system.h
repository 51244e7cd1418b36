#pragma once

#include "engine/core/random.h"
#include "game/battle/entities/object_pool.h"

namespace Varrow {

class Diamond;
class EnemyPresenterBase;

// Puts experience gems into one battle, and keeps `GameInfo::diamonds`, in no particular order.
class DiamondSystem : public Tracked {
 public:
  DiamondSystem();  // lays the first gems around the player, whose object must exist

  void Tick(float deltaTime);
  void DestroySystem();

  Ref<Diamond> SpawnDiamond(int id, Vec3 position);
  void SpawnDiamond(const EnemyPresenterBase& enemy);  // by its drop chances, so maybe none
  void DestroyDiamond(Diamond& diamond);
  void DestroyAllDiamonds();

 private:
  RandomGenerator random;
  ObjectPoolWithId<Diamond> objectPool{5000};
  float idleDiamondTimer = 0;
};

}  // namespace Varrow

#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/data/balance/level_models.h"

namespace Varrow {
class BossPresenterBase;
class Fence;
}  // namespace Varrow

namespace Info {

// Where the level's boss fights stand. The boss system keeps it.
struct Boss {
  // The next group to start; null once all have started.
  const BalanceKit::BossGroupBalanceModel* CurrentBossGroup() const;

  bool active = false;  // a group is being fought
  std::vector<BalanceKit::BossGroupBalanceModel> bossGroups;
  std::vector<Ref<Varrow::BossPresenterBase>> currentBosses;
  Ref<Varrow::Fence> fence;
  Vec3 battleCenterPosition{0};
  int bossGroupHeadIndex = 0;  // of the next group to start
};

}  // namespace Info

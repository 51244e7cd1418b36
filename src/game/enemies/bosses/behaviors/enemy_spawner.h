#pragma once

#include "game/enemies/bosses/behaviors/boss_behavior_base.h"

namespace Varrow {

class EnemySystem;

// Marks spots on the ground and calls enemies in there, in waves.
class BossBehavior_EnemySpawner final : public BossBehaviorBase {
 public:
  void Describe(Fields& fields) override;
  void Setup(BossState& state, BossPresenterBase& boss) override;
  void StartBehavior() override;
  void EndBehavior() override;

 private:
  Routine Spawn();

  int countPerSpawn = 3;
  int startDelay = 1;     // seconds
  int spawnInterval = 1;  // seconds
  int spawnTimes = 1;
  BalanceKit::EnemyBalanceModel enemyModel;
  Template<Node> alarmTemplate;
  float alarmTime = 1;

  RoutineHandle spawningCoroutine;
  Ref<EnemySystem> enemySystem;
};

}  // namespace Varrow

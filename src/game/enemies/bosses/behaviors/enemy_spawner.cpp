/*
 * Calls in enemies in waves. A single routine waits for the start delay, marks random spots, lets
 * the alarm time pass, spawns an enemy at each spot and ends the behavior after the last wave. The
 * enemy system it needs is looked up once, in `Setup`.
 */
#include "game/enemies/bosses/behaviors/enemy_spawner.h"

#include "game/battle/entities/enemy_presenter_base.h"
#include "game/battle/modes/game_logic.h"
#include "game/battle/systems/enemy_system.h"
#include "game/enemies/bosses/behaviors/ground_marks.h"

namespace Varrow {

void BossBehavior_EnemySpawner::Describe(Fields& fields) {
  BossBehaviorBase::Describe(fields);
  fields("countPerSpawn", countPerSpawn).AtLeast(0);
  fields("startDelay", startDelay).AtLeast(0);
  fields("spawnInterval", spawnInterval).AtLeast(0);
  fields("spawnTimes", spawnTimes).AtLeast(1);
  fields("enemyModel", enemyModel).Required();
  fields("alarmTemplate", alarmTemplate).Required();
  fields("alarmTime", alarmTime).AtLeast(0);
}

void BossBehavior_EnemySpawner::Setup(BossState& state, BossPresenterBase& boss) {
  BossBehaviorBase::Setup(state, boss);
  enemySystem = GameInfo::logic->TryGetSystem<EnemySystem>();
  if (!enemySystem) EndBehavior();
}

void BossBehavior_EnemySpawner::StartBehavior() {
  BossBehaviorBase::StartBehavior();
  // A restart during a run must not leave two routines spawning side by side.
  spawningCoroutine.Stop();
  spawningCoroutine = Run(Spawn());
}

Routine BossBehavior_EnemySpawner::Spawn() {
  if (startDelay > 0) co_await Seconds(static_cast<float>(startDelay));
  std::vector<Vec3> spots;
  for (int wave = 1; wave <= spawnTimes; ++wave) {
    spots.clear();
    for (int i = 0; i < countPerSpawn; ++i) {
      spots.push_back(RandomFightSpot());
      MarkGround(alarmTemplate, spots.back(), alarmTime);
      co_await NextFrame();
    }
    // The wait begins a frame after the last mark, so enemies arrive when the marks have had their
    // time.
    co_await Seconds(alarmTime);
    for (const Vec3& spot : spots) enemySystem->SpawnEnemy(enemyModel, BalanceKit::EnemySpawnType::InsideFence, spot);
    // Only between waves: with two waves and all delays at 1 second, enemies come after about 2
    // and 4 seconds, and the behavior ends right after the second wave.
    if (wave < spawnTimes) co_await Seconds(static_cast<float>(spawnInterval));
  }
  EndBehavior();
}

void BossBehavior_EnemySpawner::EndBehavior() {
  BossBehaviorBase::EndBehavior();
  // Cuts off pending waves when the call comes from outside; when it comes from `Spawn` itself, no
  // wave is left.
  spawningCoroutine.Stop();
}

}  // namespace Varrow

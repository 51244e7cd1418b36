/*
 * Measures kills against a remembered total, for subclasses to poll.
 */
#include "game/supplies/abilities/kill_step_ability.h"

#include "engine/assets/fields.h"
#include "game/data/info/player_stats.h"

namespace Varrow {

void KillStepAbility::Describe(Fields& fields) {
  Ability::Describe(fields);
  fields("enemyKillCount", enemyKillCount).AtLeast(1);
}

void KillStepAbility::OnAttach() { lastEnemyKilledStat = Stats().enemyKillCount; }

// A true answer also uses up the step. With 200 needed and the last step at 0, 230 kills give
// true, and the next step comes at 430.
bool KillStepAbility::TakeKillStep() {
  const int kills = Stats().KillCount();
  if (kills - lastEnemyKilledStat < enemyKillCount) return false;
  lastEnemyKilledStat = kills;
  return true;
}

}  // namespace Varrow

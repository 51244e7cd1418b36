/*
 * Averages the health left over a group's listed bosses.
 */
#include "game/battle/systems/boss_info.h"

#include "game/battle/entities/boss_presenter_base.h"

namespace Info {

float BossesHpPercent(const Boss& boss) {
  if (boss.currentBosses.empty()) return 0;
  float sum = 0;
  for (const Ref<Varrow::BossPresenterBase>& presenter : boss.currentBosses) {
    // A dead boss adds nothing but still counts: one at half health and one dead give 0.25.
    if (presenter && presenter->HpLeft() > 0) sum += presenter->HpLeft() / presenter->MaxHp();
  }
  return sum / static_cast<float>(boss.currentBosses.size());
}

}  // namespace Info

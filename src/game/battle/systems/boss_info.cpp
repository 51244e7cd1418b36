#include "game/battle/entities/boss_presenter_base.h"
#include "game/data/info/boss.h"

namespace Info {

float Boss::BossesHpPercent() const {
  if (currentBosses.empty()) return 0;
  float sum = 0;
  for (const Ref<Varrow::BossPresenterBase>& boss : currentBosses) {
    if (boss && boss->HpLeft() > 0) sum += boss->HpLeft() / boss->MaxHp();
  }
  return sum / static_cast<float>(currentBosses.size());
}

const BalanceKit::BossGroupBalanceModel* Boss::CurrentBossGroup() const {
  return bossGroupHeadIndex < std::ssize(bossGroups) ? &bossGroups.at(bossGroupHeadIndex) : nullptr;
}

}  // namespace Info

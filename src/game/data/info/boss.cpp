/*
 * Looks up the group at the head index; the pointer leads into bossGroups and lasts only while
 * that list is unchanged.
 */
#include "game/data/info/boss.h"

namespace Info {

const BalanceKit::BossGroupBalanceModel* Boss::CurrentBossGroup() const {
  return bossGroupHeadIndex < std::ssize(bossGroups) ? &bossGroups.at(bossGroupHeadIndex) : nullptr;
}

}  // namespace Info

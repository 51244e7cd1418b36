/*
 * Two passives that change an attack's value in place when their hook is called, one lowering it
 * and the other raising it.
 */
#include "game/supplies/passives/damage_supplies.h"

#include "engine/assets/fields.h"
#include "engine/core/format.h"
#include "game/battle/entities/message_data.h"

namespace Varrow {

void SupplyCombatHelmet::Describe(Fields& fields) {
  SupplyUpgradeBase::Describe(fields);
  fields("damageReductionRate", damageReductionRate).Between(0, 1);
}

std::string SupplyCombatHelmet::ToString() const {
  return Format("{0}: level: {1}, Damage Reduction Rate pre(%): {2}", Ability::ToString(), level, damageReductionRate);
}

void SupplyCombatHelmet::OnDamageReceived(MessageData::AttackData& hit) {
  // The part taken off is what gets rounded down: 15 at a rate of 0.25 loses 3, and a hit of 3
  // loses nothing.
  hit.attackValue -= std::floor(hit.attackValue * damageReductionRate);
}

void SupplyMight::Describe(Fields& fields) {
  SupplyUpgradeBase::Describe(fields);
  fields("damagePercentage", damagePercentage).AtLeast(0);
}

std::string SupplyMight::ToString() const {
  return Format("{0}: level: {1}, damage pre(%): {2}", Ability::ToString(), level, damagePercentage);
}

void SupplyMight::ComputeAttackData(MessageData::AttackData& attack) {
  // The share is of the value as it stands, so it builds on earlier changes: 20 at 0.25 becomes
  // 25.
  attack.attackValue += attack.attackValue * damagePercentage;
}

}  // namespace Varrow

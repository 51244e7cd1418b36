/*
 * Changes the player's outgoing hits by editing the AttackData passed in by reference. An ability
 * either scales attackValue or sets an effect on the hit, so what one writes is what the next one
 * starts from. Most decide from the hit alone, by chance, receiver or attacker; BossKillAtkBooster
 * also remembers a boss kill between calls.
 */
#include "game/supplies/abilities/attack_abilities.h"

#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "game/battle/entities/entity.h"
#include "game/battle/player/player_logic.h"

namespace Varrow {

void CriticalChance::Describe(Fields& fields) {
  Ability::Describe(fields);
  fields("chance", chance).Between(0, 1);
  fields("criticalDamage", criticalDamage).AtLeast(0);
  fields("bleedEffect", bleedEffect);
  fields("bleedDuration", bleedDuration).AtLeast(0);
  fields("bleedDamage", bleedDamage).AtLeast(0);
  fields("bleedRate", bleedRate).AtLeast(0);
}

void CriticalChance::ComputeAttackData(MessageData::AttackData& attack) {
  // The critical share is added on top: with criticalDamage 0.1 a hit of 100 becomes 110.
  if (Random::Value() < chance) attack.attackValue += attack.attackValue * criticalDamage;
  // Returning here leaves the bleed fields as they came, so a copy without bleeding does not wipe
  // what another ability has set.
  if (!bleedEffect) return;
  attack.bleedEffect = true;
  attack.bleedDuration = bleedDuration;
  attack.bleedDamage = bleedDamage;
  attack.bleedRate = bleedRate;
}

void InstantKillChance::Describe(Fields& fields) {
  Ability::Describe(fields);
  fields("chance", chance).Between(0, 1);
}

void InstantKillChance::ComputeAttackData(MessageData::AttackData& attack) {
  attack.instantKill = Random::Value() < chance;
}

void DmgToBossBooster::Describe(Fields& fields) {
  Ability::Describe(fields);
  fields("attackPercentage", attackPercentage);
}

void DmgToBossBooster::ComputeAttackData(MessageData::AttackData& attack) {
  const EntityType type = attack.receiver->Type();
  if (type == EntityType::BossEnemy || type == EntityType::MiniBossEnemy) {
    // With attackPercentage 0.1 a hit of 50 becomes 55.
    attack.attackValue += attack.attackValue * attackPercentage;
  }
}

void KunaiDmgBooster::Describe(Fields& fields) {
  Ability::Describe(fields);
  fields("attackPercentage", attackPercentage).AtLeast(0);
}

void KunaiDmgBooster::ComputeAttackData(MessageData::AttackData& attack) {
  if (attack.attacker->Attribute() == EntityAttribute::Kunai) attack.attackValue *= attackPercentage;
}

void BossKillAtkBooster::Describe(Fields& fields) {
  Ability::Describe(fields);
  fields("atkMultiplier", atkMultiplier).Positive();
}

// Nothing else in the class prevents stacking: two active copies at 1.2 would multiply a hit by
// 1.44.
void BossKillAtkBooster::OnAttach() { Logic().RemoveAbility(*this); }

void BossKillAtkBooster::OnEntityKilled(MessageData::AttackData& hit) {
  // A mini-boss does not count here, unlike in DmgToBossBooster.
  if (hit.receiver->Type() == EntityType::BossEnemy) active = true;
}

void BossKillAtkBooster::OnDamageReceived(MessageData::AttackData& /*hit*/) { active = false; }

void BossKillAtkBooster::ComputeAttackData(MessageData::AttackData& attack) {
  if (active) attack.attackValue *= atkMultiplier;
}

}  // namespace Varrow

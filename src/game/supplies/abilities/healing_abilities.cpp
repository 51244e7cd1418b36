/*
 * Turns level-ups, boss kills, food and time spent moving into calls of the player's Heal. Amounts
 * are shares of the base health, except for food, where they are shares of the item's value.
 * HealMultiplierAbility heals nothing itself but sets the heal factor in the player's stats.
 */
#include "game/supplies/abilities/healing_abilities.h"

#include "engine/assets/fields.h"
#include "game/battle/entities/entity.h"
#include "game/battle/player/player_logic.h"
#include "game/data/info/player_stats.h"

namespace Varrow {

void HealByLevelUp::Describe(Fields& fields) {
  Ability::Describe(fields);
  fields("percentage", percentage).AtLeast(0);
}

void HealByLevelUp::OnLevelUp() { Logic().Heal(percentage * Stats().baseHealth); }

void HealMultiplierAbility::Describe(Fields& fields) {
  Ability::Describe(fields);
  fields("percentage", percentage);
}

// Assigned, not added: 0.1 gives a factor of 1.1 whatever stood there before.
void HealMultiplierAbility::OnAttach() { Stats().healFactor = 1 + percentage; }

void BossKillHealer::Describe(Fields& fields) {
  Ability::Describe(fields);
  fields("healCooldown", healCooldown).Positive();
  fields("healPercentage", healPercentage).AtLeast(0);
}

void BossKillHealer::OnAttach() { Logic().RemoveAbility(*this); }

void BossKillHealer::OnEntityKilled(MessageData::AttackData& hit) {
  if (hit.receiver->Type() == EntityType::BossEnemy) active = true;
}

void BossKillHealer::OnDamageReceived(MessageData::AttackData& /*hit*/) { active = false; }

void BossKillHealer::Tick(float deltaTime) {
  // The timer is ticked only while the ability is active, so time without a boss kill behind it
  // earns no healing.
  if (active && timer.TickPast(deltaTime, healCooldown)) Logic().Heal(healPercentage * Stats().baseHealth);
}

void FoodHealBooster::Describe(Fields& fields) {
  Ability::Describe(fields);
  fields("maxPercentage", maxPercentage).AtLeast(0);
  fields("healPercentagePerLoot", healPercentagePerLoot).AtLeast(0);
}

// The count goes up first, so the first food already earns one share. With 0.1 per food and a
// limit of 0.3, four foods heal 0.1, 0.2, 0.3 and 0.3 of their value.
void FoodHealBooster::OnItemCollected(MessageData::CollectData& item) {
  if (item.type != CollectableItemType::Food) return;
  ++healCount;
  Logic().Heal(std::min(healPercentagePerLoot * healCount, maxPercentage) * item.value);
}

void HealOnMove::Describe(Fields& fields) {
  Ability::Describe(fields);
  fields("healPercentage", healPercentage).AtLeast(0);
  // The default of 0 is not a valid cooldown, so the asset has to give one.
  fields("cooldown", cooldown).Positive().Required();
}

void HealOnMove::Tick(float deltaTime) {
  // Standing still pauses the timer instead of resetting it.
  if (Stats().isMoving && cooldownTimer.Tick(deltaTime, cooldown)) Logic().Heal(healPercentage * Stats().baseHealth);
}

}  // namespace Varrow

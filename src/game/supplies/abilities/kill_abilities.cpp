/*
 * Rewards the player for every so many kills. The abilities ask TakeKillStep from Tick, so a step
 * takes effect on a tick and not at the kill itself. The attack and heal rewards are applied at
 * once, while immunity and speed run for a set duration during which no new step is asked for.
 */
#include "game/supplies/abilities/kill_abilities.h"

#include "engine/assets/fields.h"
#include "game/battle/entities/entity.h"
#include "game/battle/player/player_logic.h"
#include "game/data/info/player_stats.h"

namespace Varrow {

void AtkBoosterByEnemyKilled::Describe(Fields& fields) {
  KillStepAbility::Describe(fields);
  fields("maxPercentage", maxPercentage).AtLeast(0);
  fields("attackPercentage", attackPercentage).AtLeast(0);
}

void AtkBoosterByEnemyKilled::Tick(float /*deltaTime*/) {
  if (!TakeKillStep()) return;
  ++attackCount;
  // With a base attack of 100, a share of 0.1 and a limit of 0.3, four steps add 10, 20, 30 and
  // 30, which makes 90 in all.
  Stats().currentAttack += Stats().baseAttack * std::min(attackPercentage * attackCount, maxPercentage);
}

void EnemyKillHeal::Describe(Fields& fields) {
  KillStepAbility::Describe(fields);
  fields("healPercentage", healPercentage).AtLeast(0);
}

void EnemyKillHeal::Tick(float /*deltaTime*/) {
  if (TakeKillStep()) Logic().Heal(healPercentage * Stats().baseHealth);
}

void EnemyKillImmunity::Describe(Fields& fields) {
  KillStepAbility::Describe(fields);
  fields("duration", duration).Positive();
  fields("collisionDamageReductionPercentage", collisionDamageReductionPercentage).Between(0, 1);
  fields("projectileDamageReductionPercentage", projectileDamageReductionPercentage).Between(0, 1);
}

void EnemyKillImmunity::Tick(float deltaTime) {
  // While the effect runs, TakeKillStep is not called, so kills made meanwhile still count towards
  // the next step. If there are enough of them, the effect starts again on the tick after it ends.
  isExcecated = isExcecated ? !timer.TickPast(deltaTime, duration) : TakeKillStep();
}

void EnemyKillImmunity::OnDamageReceived(MessageData::AttackData& hit) {
  if (!isExcecated) return;
  const EntityAttribute source = hit.attacker->Attribute();
  // At 0.5 a touch of 40 drops to 20. Sources other than the two named here keep their full value.
  if (source == EntityAttribute::Collision) hit.attackValue -= hit.attackValue * collisionDamageReductionPercentage;
  if (source == EntityAttribute::Projectile) hit.attackValue -= hit.attackValue * projectileDamageReductionPercentage;
}

void EnemyKillSpdBooster::Describe(Fields& fields) {
  KillStepAbility::Describe(fields);
  fields("duration", duration).Positive();
  fields("speedPercentage", speedPercentage).AtLeast(0);
}

void EnemyKillSpdBooster::Tick(float deltaTime) {
  // One flag tells which event is awaited: the end of the burst while it runs, or else the next
  // step.
  const bool switches = isExcecated ? timer.TickPast(deltaTime, duration) : TakeKillStep();
  if (!switches) return;
  isExcecated = !isExcecated;
  const float bonus = speedPercentage * Stats().baseSpeed;
  // The bonus is worked out anew at both switches, so it cancels out only if the base speed has
  // not changed in between. With a base of 5 and a share of 0.2, it adds 1 and later takes 1 away.
  Logic().SpeedUp(isExcecated ? bonus : -bonus);
}

}  // namespace Varrow

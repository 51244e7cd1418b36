/*
 * Sets off a blast where an enemy dies. EnemyKillExplosion clones its presenter at the victim's
 * position, and the presenter strikes the targets in range as an attacker of its own. The damage
 * comes from the player's logic, and ComputeAttackData knows a blast by its Explosion attribute.
 */
#include "game/supplies/abilities/enemy_kill_explosion.h"

#include "engine/render/particle_effect.h"
#include "engine/scene/scene.h"
#include "game/battle/player/player_logic.h"
#include "game/data/info/player_info.h"
#include "game/supplies/targets.h"

namespace Varrow {

void ExplosionPresenter::Describe(Fields& fields) {
  fields("destroyDelay", destroyDelay).AtLeast(0);
  fields("explosionParticle", explosionParticle);
}

void ExplosionPresenter::Setup(Info::PlayerInfo& player, Vec3 position, float damageRange) {
  // The owner must be set before the attack below, since CalculateAttackValue reads it without a
  // check.
  owner = &player;
  SetPosition(position);
  if (explosionParticle) {
    explosionParticle->GetNode()->SetLocalScale(damageRange);
    explosionParticle->Play();
  }
  // The delay keeps the node alive for the attack on the next line and for the particles to play
  // out.
  GetNode()->Destroy(destroyDelay);
  AttackTargetsInCircle(*this, position, damageRange);
}

MessageData::AttackData ExplosionPresenter::CalculateAttackValue(IDamageable& receiver) {
  return owner->logic->CalculateAttackData(*this, receiver);
}

void EnemyKillExplosion::Describe(Fields& fields) {
  Ability::Describe(fields);
  fields("presenter", presenter).Required();
  fields("explosionRange", explosionRange).Positive();
  fields("explosionAtkMultiplier", explosionAtkMultiplier).Positive();
}

void EnemyKillExplosion::OnEntityKilled(MessageData::AttackData& hit) {
  using enum EntityType;
  const EntityType type = hit.receiver->Type();
  if (type != NormalEnemy && type != MiniBossEnemy && type != BossEnemy) return;
  ::Clone(presenter)->Setup(Owner(), hit.receiver->Position(), explosionRange);
}

void EnemyKillExplosion::ComputeAttackData(MessageData::AttackData& attack) {
  // Hits from other sources pass unchanged, and the default factor of 1 leaves the blast's damage
  // as it is.
  if (attack.attacker->Attribute() == EntityAttribute::Explosion) attack.attackValue *= explosionAtkMultiplier;
}

}  // namespace Varrow

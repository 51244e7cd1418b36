#pragma once

#include "engine/assets/template.h"
#include "game/battle/entities/entity.h"
#include "game/data/supplies/ability.h"

class ParticleEffect;

namespace Varrow {

// One blast. Nobody is told of its hits, so they show no numbers, count no kills and set off no further blast.
class ExplosionPresenter final : public Component, public IAttacker {
 public:
  void Describe(Fields& fields) override;

  void Setup(Info::PlayerInfo& player, Vec3 position, float damageRange);

  EntityType Type() const override { return EntityType::Player; }
  EntityAttribute Attribute() const override { return EntityAttribute::Explosion; }
  Vec3 Position() const override { return Component::Position(); }
  MessageData::AttackData CalculateAttackValue(IDamageable& receiver) override;

 private:
  float destroyDelay = 1;
  Ref<ParticleEffect> explosionParticle;  // drawn to a range of 1; may be none

  Ref<Info::PlayerInfo> owner;
};

// Whatever the player's weapons kill explodes.
class EnemyKillExplosion final : public Ability {
 public:
  void Describe(Fields& fields) override;
  void OnEntityKilled(MessageData::AttackData& hit) override;
  void ComputeAttackData(MessageData::AttackData& attack) override;

  Template<ExplosionPresenter> presenter;
  float explosionRange = 1;
  float explosionAtkMultiplier = 1;
};

}  // namespace Varrow

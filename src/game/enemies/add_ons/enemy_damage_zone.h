#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/battle/entities/entity.h"
#include "game/enemies/bomb_listener.h"

namespace Varrow {

// A puddle that hurts the player who stands in it, until it dries up, a bomb goes off or burning oil touches it.
class EnemyDamageZone final : public Component, public IPlayerTrigger, public IDamageable, public IAttacker {
 public:
  void Describe(Fields& fields) override;

  EnemyDamageZone& Setup(EntityType owner, float attack);  // after it is placed
  void Destroy();                                          // the object stays, inactive
  float Atk() const { return atk; }

  EntityType Type() const override { return ownerType; }
  EntityAttribute Attribute() const override { return EntityAttribute::Poison; }
  Vec3 Position() const override { return Component::Position(); }
  MessageData::AttackData CalculateAttackValue(IDamageable& receiver) override;
  void Damage(MessageData::AttackData& data, const std::function<void()>& onDamaged) override;
  void EnableSlowDown(float /*percentage*/) override {}
  void DisableSlowdown() override {}
  void OnPlayerTriggerEnter(IDamageable& /*player*/) override {}
  void OnPlayerTriggerStay(IDamageable& player) override;
  void OnPlayerTriggerExit(IDamageable& /*player*/) override {}

  Event<EnemyDamageZone&> OnDestroy;

 private:
  void OnEnable() override;
  void OnDisable() override { bombs.Stop(); }
  void OnUpdate() override;

  float lifeTime = 4;
  float lifeTimer = 0;
  EntityType ownerType = EntityType::NormalEnemy;
  float atk = 1;
  BombListener bombs;
};

}  // namespace Varrow

#pragma once

#include "game/battle/entities/entity.h"

namespace Varrow {

// What a boss is to the player on touch, for the boss itself and for any part of it that moves on its own: the boss
// for whatever hits it or is hit, deaf to slowing, and hurting the player for TouchAttack() while they touch.
class BossTouch : public IPlayerTrigger, public IDamageable, public IAttacker {
 public:
  EntityType Type() const override { return EntityType::BossEnemy; }
  EntityAttribute Attribute() const override { return EntityAttribute::Collision; }
  MessageData::AttackData CalculateAttackValue(IDamageable& receiver) override;
  void EnableSlowDown(float /*percentage*/) override {}
  void DisableSlowdown() override {}
  void OnPlayerTriggerEnter(IDamageable& /*player*/) override {}
  void OnPlayerTriggerStay(IDamageable& player) override;
  void OnPlayerTriggerExit(IDamageable& /*player*/) override {}

 protected:
  virtual float TouchAttack() const = 0;
};

}  // namespace Varrow

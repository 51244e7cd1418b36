#pragma once

#include "engine/core/curve.h"
#include "game/enemies/bosses/behaviors/boss_behavior_base.h"

class ParticleEffect;

namespace Varrow {

// Winds up, leaps untouchable to where the target stood at take-off, and hurts a player near the landing.
class BossBehavior_JumpAttack final : public BossBehaviorBase, public IAttacker {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;
  void StartBehavior() override;
  void StopBehavior() override;
  bool MovesBoss() const override { return true; }

  void StartJump() { Run(Jump()); }

  EntityType Type() const override { return EntityType::BossEnemy; }
  EntityAttribute Attribute() const override { return EntityAttribute::Collision; }
  Vec3 Position() const override { return owner->Position(); }
  MessageData::AttackData CalculateAttackValue(IDamageable& receiver) override;

 private:
  void OnTickState(float deltaTime) override;

  Routine Jump();
  void TakeOff();
  void Land();
  void RecallShadow();

  Curve jumpCurve = Curve::Linear(0, 0, 1, 1);  // height over seconds; its last key ends the flight
  Ref<Node> mainShadow;
  Ref<Node> fakeShadow;  // shown in flight, when it travels on the ground under the arena's root
  Ref<ParticleEffect> endJumpEndParticle;
  float damageRange = 3;
  float beforeJumpDuration = 3;
  float afterJumpDuration = 1;
  bool lookAtPlayer = false;
};

}  // namespace Varrow

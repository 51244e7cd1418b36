#pragma once

#include "game/supplies/abilities/kill_step_ability.h"
#include "game/supplies/interval.h"

namespace Varrow {

// Each step adds more attack than the last, for good. The limit is on one step, not on the sum.
class AtkBoosterByEnemyKilled final : public KillStepAbility {
 public:
  void Describe(Fields& fields) override;
  void Tick(float deltaTime) override;

  float maxPercentage = 0.3f;
  float attackPercentage = 0;  // of the base attack

 private:
  int attackCount = 0;
};

class EnemyKillHeal final : public KillStepAbility {
 public:
  void Describe(Fields& fields) override;
  void Tick(float deltaTime) override;

  float healPercentage = 0;  // of the base health
};

// A step softens touches and shots for a while, but not poison.
class EnemyKillImmunity final : public KillStepAbility {
 public:
  void Describe(Fields& fields) override;
  void Tick(float deltaTime) override;
  void OnDamageReceived(MessageData::AttackData& hit) override;

  float duration = 1;  // seconds
  float collisionDamageReductionPercentage = 0.5f;
  float projectileDamageReductionPercentage = 0.5f;

 private:
  bool isExcecated = false;
  Interval timer;
};

// A step gives a burst of speed.
class EnemyKillSpdBooster final : public KillStepAbility {
 public:
  void Describe(Fields& fields) override;
  void Tick(float deltaTime) override;

  float duration = 1;         // seconds
  float speedPercentage = 0;  // of the base speed

 private:
  bool isExcecated = false;
  Interval timer;
};

}  // namespace Varrow

#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

class Body;

namespace Varrow {

// Decides an enemy's velocity and facing whenever its presenter asks; the body carries it in between.
class EnemyMovementBase : public Component {
 public:
  void Describe(Fields& fields) override;

  virtual void ResetMovement(float newSpeed);  // begins a life, already moving
  virtual void Tick(float /*deltaTime*/) {}
  virtual void FixedTick(float step) = 0;
  virtual void SetVelocity(Vec3 heading);  // times the speed
  virtual void SetDirection(Vec3 value);

  // `factor` is the share of the base speed that remains. The present velocity is scaled by it too.
  void SlowDown(float factor);
  void DisableSlowdown() { speed = baseSpeed; }

  float BaseSpeed() const { return baseSpeed; }
  float Speed() const { return speed; }
  Vec3 Direction() const { return direction; }

  Event<Vec3> OnSetVelocity;
  Event<Vec3> OnSetDirection;

 protected:
  Vec3 OffsetToPlayer() const;

  Ref<Body> rigid;
  Vec3 direction{0};

 private:
  float baseSpeed = 1;
  float speed = 1;
};

class EnemyMovement_Chase final : public EnemyMovementBase {
 public:
  void FixedTick(float step) override;
};

// Chases, but stands still when near for as long as its one wait lasts, counted from its first approach.
class EnemyMovement_ChaseAndWait final : public EnemyMovementBase {
 public:
  void Describe(Fields& fields) override;

  void ResetMovement(float newSpeed) override;
  void Tick(float deltaTime) override;
  void FixedTick(float step) override;

 private:
  float waitDuration = 1;
  float waitDistance = 30;
  float waitTimer = 0;
  bool isWaiting = false;
};

// Keeps the direction that its wave gives it, or that it takes when it appears.
class EnemyMovement_Directional final : public EnemyMovementBase {
 public:
  void Describe(Fields& fields) override;

  void ResetMovement(float newSpeed) override;
  void Tick(float deltaTime) override;
  void FixedTick(float step) override;

 private:
  void AimIfDue();

  bool autoDirectionToPlayerAtStart = false;
  bool aimIsDue = false;
};

// Stands, and turns to face the player.
class EnemyMovement_Stationary final : public EnemyMovementBase {
 public:
  void FixedTick(float step) override;
};

}  // namespace Varrow

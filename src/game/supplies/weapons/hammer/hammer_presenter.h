#pragma once

#include "game/supplies/weapons/weapon_presenter.h"
#include "game/supplies/weapons/weapon_sound.h"

class Body;
class TrailRenderer;

namespace Varrow {

class SupplyHammer;
class SupplyHammerEvolved;

// What both hammers share: a body that physics moves, a pooled life on a clock of physics steps and a hit limit.
template <class TSupply>
class HammerPresenterBase : public AttackerSupplyPresenterBase<TSupply>, public ITriggerListener {
 public:
  void Describe(Fields& fields) override;

  // A force acts for one physics step.
  void SetupWithForce(Vec2 force, float lifeTime, int maxHitCount);
  void SetupWithVelocity(Vec2 velocity, float lifeTime);
  int HitCounter() const { return hitCounter; }
  int MaxHitCount() const { return maxHitCount; }

 protected:
  // One attack, counted against the limit.
  void HitAndCount(IDamageable& target);

 private:
  void Begin(float lifeTime);
  void OnPhysicsStep() override;

  Ref<Body> rigid;
  Ref<TrailRenderer> trailRenderer;  // may be none
  WeaponSound throwingSound;

  float lifeTime = 0;    // seconds
  float lifeTimer = 0;   // seconds, in physics steps
  int maxHitCount = -1;  // no limit until a setup gives one
  int hitCounter = 0;
};

class HammerPresenter final : public HammerPresenterBase<SupplyHammer> {
 private:
  void OnTriggerEnter(Shape& other) override;
};

// Pierces everything until its life ends.
class HammerPresenterEvolved final : public HammerPresenterBase<SupplyHammerEvolved> {
 private:
  void OnTriggerEnter(Shape& other) override;
};

}  // namespace Varrow

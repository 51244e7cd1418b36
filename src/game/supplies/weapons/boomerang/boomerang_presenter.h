#pragma once

#include "engine/core/curve.h"
#include "game/supplies/weapons/weapon_presenter.h"
#include "game/supplies/weapons/weapon_sound.h"

class Body;
class TrailRenderer;

namespace Varrow {

class SupplyBoomerang;
class SupplyBoomerangEvolved;

// What both boomerangs share: a pooled life on a clock of physics steps, the trail, and the hits that pierce.
template <class TSupply>
class BoomerangPresenterBase : public AttackerSupplyPresenterBase<TSupply>, public ITriggerListener {
 public:
  void Describe(Fields& fields) override;

  float Timer() const { return timer; }

 protected:
  void Begin();  // at each setup
  void OnTriggerEnter(Shape& other) override;

  Ref<TrailRenderer> trailRenderer;  // may be none
  WeaponSound thrwoingSound;
  WeaponSound hitEnemySound;

  float timer = 0;  // seconds since the setup, in physics steps
};

// Moves along its throw line with the velocity that its curve gives at each moment.
class BoomerangPresenter final : public BoomerangPresenterBase<SupplyBoomerang> {
 public:
  void Describe(Fields& fields) override;

  void Setup(Vec2 direction, float range, float speed, float lifeTime, const Curve& movementCurve);

 private:
  void OnPhysicsStep() override;

  Ref<Body> rigid;
  Curve movementCurve;
  float lifeTime = 0;  // seconds
  float speed = 0;
  float range = 0;
  Vec2 direction{0};
};

// Spirals out from the spot where it was released, in closed form from its time.
class BoomerangPresenterEvolved final : public BoomerangPresenterBase<SupplyBoomerangEvolved> {
 public:
  void Describe(Fields& fields) override;

  void Setup(float rotationSpeed, float angleBase, float range, float duration, const Curve& movementCurve);
  Vec2 GetBoomerangPosition(float time) const;
  Vec2 Center() const { return center; }

 private:
  void OnPhysicsStep() override;

  Ref<Node> visual;  // turned along the motion
  float range = 0;
  float duration = 0;  // seconds
  Curve movementCurve;
  float rotationSpeed = 0;  // turns over the flight
  float angleBase = 180;    // degrees
  Vec2 center{0};
};

}  // namespace Varrow

#pragma once

#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "game/supplies/weapons/weapon_presenter.h"

class TrailRenderer;

namespace Varrow {

class DroneMissileEffectPresenter;
class SupplyDroneBase;

// Flies a curved path to its point in a fixed time and bursts there, hurting everything in a small circle.
class DroneMissilePresenter final : public AttackerSupplyPresenterBase<SupplyDroneBase> {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  DroneMissilePresenter& Setup(float damageRadius, float speed, Vec2 destination,
                               Ref<DroneMissileEffectPresenter> missileImpact);
  Vec2 Destination() const { return destination; }
  Vec2 PathAt(float seconds) const;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void Explode();

  Ref<Node> visual;    // turned along the path
  Curve movingCurveX;  // along the flight line, over the flight's share from 0 to 1
  Curve movingCurveY;  // across it
  Ref<TrailRenderer> trailRenderer;

  float duration = 1;  // seconds of the flight
  float damageRadius = 0.08f;
  Vec2 destination{0};
  Vec2 startPosition{0};
  float elapsedTime = 0;
  Ref<DroneMissileEffectPresenter> missileImpact;
  RandomGenerator random{0};  // every missile starts from the battle's seed
  float randomVal = 0;        // how far this flight bends, from -1 to 1 of the curves
};

}  // namespace Varrow

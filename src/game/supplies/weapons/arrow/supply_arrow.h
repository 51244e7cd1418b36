#pragma once

#include <vector>

#include "engine/scene/routine.h"
#include "game/supplies/weapons/weapon_supply_base.h"

namespace Varrow {

class ArrowPresenter;
class ArrowPresenterEvolved;

// Fires rings of arrows around the player, one arrow at a time. The arrows bounce off the edges of the view and pierce
// whatever they pass.
class SupplyArrow final : public WeaponSupplyBase {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;
  std::string ToString() const override;

  EntityAttribute Attribute() const override { return EntityAttribute::Arrow; }
  void OnDetach() override;  // a ring that is still being fired stops
  void Tick(float deltaTime) override;
  void CreateArrows();

  float ActualSpeed() const { return ScaledSpeed(speed); }
  float ActualLifeTime() const { return ScaledDuration(lifetime); }
  float ActualCooldown() const { return ScaledCooldown(cooldown); }
  Vec3 ActualArrowScale() const { return ScaledSize(arrowScale); }
  const LayerMask& BouncersLayers() const { return bouncersLayers; }

  Template<ArrowPresenter> presenterTemplate;
  float arrowCount = 1;          // a ring has this many rounded down
  float cooldown = 1;            // seconds between rings
  float throwingInterval = 0.5;  // real seconds before each arrow of a ring, so a ring goes on in a pause
  float speed = 1;               // units a second
  Vec3 arrowScale{1};
  float lifetime = 1;  // seconds
  LayerMask bouncersLayers;

 private:
  static Routine Ring(Shared<SupplyArrow> supply);

  float cooldownTimer = 0;  // counts down, so a new factor reaches only the next ring
  std::vector<RoutineHandle> rings;
};

// One homing arrow that never ends: it flies at the enemy nearest to the player and picks again once it has touched it.
class SupplyArrowEvolved final : public WeaponSupplyBase {
 public:
  void Describe(Fields& fields) override;
  std::string ToString() const override;

  EntityAttribute Attribute() const override { return EntityAttribute::Arrow; }
  void OnAttach() override;  // the plain arrow goes
  void OnReady() override;   // the homing arrow comes
  void OnDetach() override;  // and goes with its level

  float ActualSpeed() const { return ScaledSpeed(speed); }
  float RotateSpeed() const { return rotateSpeed; }
  float DetectionRange() const { return detectionRange; }
  float StuckDetectionTime() const { return stuckDetectionTime; }
  float StuckReleaseTime() const { return stuckReleaseTime; }
  const LayerMask& DetectionLayers() const { return detectionLayers; }

  Template<ArrowPresenterEvolved> presenterTemplate;
  float speed = 1;                  // units a second
  float rotateSpeed = 45;           // share of the turn towards the target per second
  float detectionRange = 45;        // units around the player
  float stuckDetectionTime = 0.2f;  // seconds close to the target before it counts as circling
  float stuckReleaseTime = 0.1f;    // seconds of straight flight that then break the circle
  LayerMask detectionLayers;

 private:
  Ref<ArrowPresenterEvolved> presenter;
};

}  // namespace Varrow

#pragma once

#include "game/battle/entities/object_pool.h"
#include "game/supplies/weapons/weapon_supply_base.h"

namespace Varrow {

class DroneMissileEffectPresenter;
class DroneMissilePresenter;
class DronePresenter;

// A drone hovering beside the player. In turns it cools down and shoots: a rapid stream of missiles at points on a
// circle round the player, whose angle sweeps once round per `duration`.
class SupplyDroneBase : public WeaponSupplyBase {
 public:
  void Describe(Fields& fields) override;
  std::string ToString() const override;

  void OnAttach() override;
  void OnDetach() override;
  void Tick(float deltaTime) override;

  float ActualMissileSpeed() const { return ScaledSpeed(missileSpeed); }
  float ActualCooldown() const { return ScaledCooldown(cooldown); }
  float ActualDuration() const { return ScaledDuration(duration); }
  Vec3 ActualMissileScale() const { return ScaledSize(missileScale); }
  float ActualRange() const { return ScaledRange(range); }

  bool IsShooting() const { return isShooting; }
  float CurrentRangeAngle() const { return currentRangeAngle; }
  Ref<DronePresenter> Presenter() const { return dronePresenter; }

  Template<DronePresenter> droneTemplate;
  Template<DroneMissilePresenter> missileTemplate;
  Template<DroneMissileEffectPresenter> missileImpactTemplate;
  Template<DroneMissileEffectPresenter> missileAimTemplate;
  float cooldown = 2;                 // seconds between shooting phases
  float duration = 6;                 // seconds of shooting; also of one sweep, as authored
  float launchInterval = 0.08f;       // seconds between launches, as authored
  float range = 5;                    // radius of the circle of targets
  float rotationSpeedMultiplier = 1;  // on the sweep's angle
  float missileSpeed = 3.5f;          // flights a second, whatever the distance
  float missileAtkRadius = 0.08f;
  float missileDestinationNoise = 1;  // largest offset of a target on each axis

  // Which of the two plain drones offers the evolution; see `CheckEvolveCondition` of each.
  mutable bool upgradeHistoryFlag = false;

 protected:
  virtual void TickShooting();
  virtual void TickCoolingDown();
  virtual void HandleRangeAnge();
  virtual Vec2 GetMissileDestination(float angle);  // degrees
  virtual void LaunchMissile(Vec2 launchPosition, Vec2 destination);
  virtual Ref<DroneMissilePresenter> SpawnMissile(Vec2 launchPosition, Vec2 destination);
  virtual Ref<DroneMissileEffectPresenter> SpawnImpactEffect();
  virtual void ShowAimEffect(Vec2 destination);

  Vec2 LaunchPosition() const;

  Ref<DronePresenter> dronePresenter;
  bool isShooting = false;
  float stateTimer = 0;             // seconds in this phase
  float shootingIntervalTimer = 0;  // seconds since the last launch
  float rangeAngleTimer = 0;        // seconds into this sweep
  float rangeAngleBase = 0;         // degrees
  float currentRangeAngle = 0;      // degrees

 private:
  // Aim markers and explosions wait here between missiles, while the level is attached.
  Ref<DroneMissileEffectPresenter> TakeEffect(const Template<DroneMissileEffectPresenter>& source,
                                              ObjectPool<DroneMissileEffectPresenter>& pool);

  ObjectPool<DroneMissileEffectPresenter> missileImpactPool{50};
  ObjectPool<DroneMissileEffectPresenter> missileAimPool{50};
  Vec3 missileScale{1};
};

}  // namespace Varrow

#include "game/supplies/weapons/drones/supply_drone_base.h"

#include "engine/core/format.h"
#include "game/battle/arena/playground.h"
#include "game/framework/ext/random_ex.h"
#include "game/supplies/weapons/drones/drone_missile_effect_presenter.h"
#include "game/supplies/weapons/drones/drone_missile_presenter.h"
#include "game/supplies/weapons/drones/drone_presenter.h"

namespace Varrow {

void SupplyDroneBase::Describe(Fields& fields) {
  WeaponSupplyBase::Describe(fields);
  fields("droneTemplate", droneTemplate).Required();
  fields("missileTemplate", missileTemplate).Required();
  fields("missileImpactTemplate", missileImpactTemplate).Required();
  fields("missileAimTemplate", missileAimTemplate).Required();
  fields("cooldown", cooldown).Positive();
  fields("duration", duration).Positive();
  fields("launchInterval", launchInterval).Positive();
  fields("range", range).AtLeast(0);
  fields("rotationSpeedMultiplier", rotationSpeedMultiplier);
  fields("missileSpeed", missileSpeed).Positive();
  fields("missileAtkRadius", missileAtkRadius).Positive();
  fields("missileDestinationNoise", missileDestinationNoise).AtLeast(0);
}

std::string SupplyDroneBase::ToString() const {
  return Format("{0}: level: {1}, rate:{2}, atkMul: {3}, cooldown:{4}", Ability::ToString(), level, launchInterval,
                atkMultiplier, ActualCooldown());
}

void SupplyDroneBase::OnAttach() {
  WeaponSupplyBase::OnAttach();
  missileImpactPool = ObjectPool<DroneMissileEffectPresenter>(50);
  missileAimPool = ObjectPool<DroneMissileEffectPresenter>(50);
  shootingIntervalTimer = launchInterval;
  stateTimer = ActualCooldown();  // so that the first tick starts shooting
  isShooting = false;
  rangeAngleTimer = 0;
  const Vec2 player = PlayerPosition();
  dronePresenter = ::Clone(droneTemplate.Source(), Vec3(player, 0), Math::kNoRotation, Playground::Root());
  dronePresenter->Setup(Owner());
  missileScale = missileTemplate->GetNode()->LocalScale();
}

void SupplyDroneBase::OnDetach() {
  WeaponSupplyBase::OnDetach();
  if (dronePresenter) dronePresenter->GetNode()->Destroy();
  dronePresenter = nullptr;
  missileImpactPool.Clear();
  missileAimPool.Clear();
}

void SupplyDroneBase::Tick(float deltaTime) {
  stateTimer += deltaTime;
  shootingIntervalTimer += deltaTime;
  rangeAngleTimer += deltaTime;
  if (isShooting) {
    TickShooting();
  } else {
    TickCoolingDown();
  }
  HandleRangeAnge();
}

void SupplyDroneBase::TickCoolingDown() {
  if (stateTimer < ActualCooldown()) return;
  stateTimer = 0;
  isShooting = true;
  rangeAngleBase = static_cast<float>(random.Next(0, 360));
  dronePresenter->StartLaunching();
}

void SupplyDroneBase::TickShooting() {
  if (shootingIntervalTimer < launchInterval) return;
  shootingIntervalTimer = 0;
  if (stateTimer >= ActualDuration()) {
    stateTimer = 0;
    isShooting = false;
    dronePresenter->StopLaunching();
  }
  LaunchMissile(LaunchPosition(), GetMissileDestination(currentRangeAngle));  // also the one that ends a phase
}

void SupplyDroneBase::HandleRangeAnge() {
  const float t = std::clamp(rangeAngleTimer / duration, 0.0f, 1.0f);
  currentRangeAngle = rotationSpeedMultiplier * (rangeAngleBase + 360 * t);
  if (rangeAngleTimer > duration) rangeAngleTimer = 0;
}

Vec2 SupplyDroneBase::GetMissileDestination(float angle) {
  const float noiseX = Quorvel::RandomEx::Next(random, -missileDestinationNoise, missileDestinationNoise);
  const float noiseY = Quorvel::RandomEx::Next(random, -missileDestinationNoise, missileDestinationNoise);
  return PlayerPosition() + Math::Direction(angle) * ActualRange() + Vec2(noiseX, noiseY);
}

Vec2 SupplyDroneBase::LaunchPosition() const { return dronePresenter->Position(); }

void SupplyDroneBase::LaunchMissile(Vec2 launchPosition, Vec2 destination) {
  ShowAimEffect(destination);
  SpawnMissile(launchPosition, destination);
}

void SupplyDroneBase::ShowAimEffect(Vec2 destination) {
  TakeEffect(missileAimTemplate, missileAimPool)->Show(destination);
}

Ref<DroneMissilePresenter> SupplyDroneBase::SpawnMissile(Vec2 launchPosition, Vec2 destination) {
  const Ref<DroneMissilePresenter> missile = Take(missileTemplate, launchPosition);
  missile->GetNode()->SetRotation(Math::kNoRotation);
  missile->Setup(missileAtkRadius, ActualMissileSpeed(), destination, SpawnImpactEffect());
  missile->GetNode()->SetLocalScale(ActualMissileScale());
  return missile;
}

Ref<DroneMissileEffectPresenter> SupplyDroneBase::SpawnImpactEffect() {
  return TakeEffect(missileImpactTemplate, missileImpactPool);
}

Ref<DroneMissileEffectPresenter> SupplyDroneBase::TakeEffect(const Template<DroneMissileEffectPresenter>& source,
                                                             ObjectPool<DroneMissileEffectPresenter>& pool) {
  if (const Ref<DroneMissileEffectPresenter> idle = pool.TryPop()) return idle;
  const Ref<DroneMissileEffectPresenter> effect =
      ::Clone(source.Source(), Vec3(0), Math::kNoRotation, Playground::Root());
  // An effect that ends after its level was replaced has no pool to go back to.
  const std::weak_ptr<Ability> level = weak_from_this();
  effect->OnDestroy.Subscribe(effect.operator->(), [level, &pool](DroneMissileEffectPresenter& ended) {
    if (level.expired() || !std::static_pointer_cast<SupplyDroneBase>(level.lock())->dronePresenter) {
      ended.GetNode()->Destroy();
    } else {
      pool.Push(Ref(&ended));
    }
  });
  return effect;
}

}  // namespace Varrow

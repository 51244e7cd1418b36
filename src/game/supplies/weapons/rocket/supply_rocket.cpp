/*
 * Times volleys of rockets and launches each one from the player's position. Attaching makes the
 * cooldown due, the volley then decides on which ticks a rocket leaves, and the launched presenter
 * flies and explodes by itself.
 */
#include "game/supplies/weapons/rocket/supply_rocket.h"

#include "engine/core/format.h"
#include "game/supplies/weapons/rocket/rocket_presenter.h"

namespace Varrow {

void SupplyRocket::Describe(Fields& fields) {
  WeaponSupplyBase::Describe(fields);
  fields("presenterTemplate", presenterTemplate).Required();
  fields("speed", speed).Positive();
  fields("explosionAreaRange", explosionAreaRange).Positive();
  fields("lunchCooldown", lunchCooldown).Positive();
  fields("shootingInterval", shootingInterval).Positive();
  fields("rocketCount", rocketCount).AtLeast(0);
  fields("collisionCount", collisionCount).AtLeast(1);
  // No range here, because a negative value selects the default of 10 seconds in the rocket's
  // Setup.
  fields("rocketLifeTime", rocketLifeTime);
  fields("detectionRange", detectionRange).Positive();
  fields("detectionLayers", detectionLayers).Required();
}

std::string SupplyRocket::ToString() const {
  return Format("{0}: level: {1}, Atk Mul: {2}, Area Range: {3}, Cooldown:{4}", Ability::ToString(), level,
                atkMultiplier, explosionAreaRange, ActualCooldown());
}

void SupplyRocket::OnAttach() {
  WeaponSupplyBase::OnAttach();
  volley.Due();
}

void SupplyRocket::Tick(float deltaTime) {
  // With 3 rockets and an interval of 0.5, they leave about 0.5, 1 and 1.5 seconds after the
  // cooldown ends.
  const Volley::Step step = volley.Tick(deltaTime, ActualCooldown(), shootingInterval, static_cast<float>(rocketCount));
  if (step == Volley::Step::Shoot) LaunchRocket();
}

void SupplyRocket::LaunchRocket() {
  const Vec2 origin = PlayerPosition();
  // The aim is taken anew for each rocket, so one volley can split between enemies.
  const Vec2 direction = AimAtNearest(detectionRange, detectionLayers);
  const Ref<RocketPresenter> rocket = Spawn(presenterTemplate, origin);
  rocket->Setup(origin, direction * ActualSpeed(), explosionAreaRange, ActualRocketLifeTime(), collisionCount);
  rocket->GetNode()->SetLocalScale(ActualRocketScale());
}

// Scales from the template's size, not the rocket's current one, so repeated calls don't compound.
Vec3 SupplyRocket::ActualRocketScale() const { return ScaledSize(presenterTemplate->GetNode()->LocalScale()); }

}  // namespace Varrow

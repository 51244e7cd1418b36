/*
 * Alternates between a cooldown and a series of strikes, with one timer for each and a flag that
 * tells which is running. Each strike picks its own point and spawns a bolt there, plus a blast if
 * the level has one. The presenters then time and deal the damage themselves.
 */
#include "game/supplies/weapons/thunderbolt/supply_thunderbolt.h"

#include "engine/core/format.h"
#include "game/framework/ext/random_ex.h"
#include "game/supplies/weapons/thunderbolt/thunderbolt_presenter.h"

namespace Varrow {

void SupplyThunderbolt::Describe(Fields& fields) {
  WeaponSupplyBase::Describe(fields);
  fields("presenterTemplate", presenterTemplate).Required();
  fields("lightingCount", lightingCount).AtLeast(0);
  fields("areaRange", areaRange).Positive();
  fields("cooldown", cooldown).Positive();
  fields("shootingInterval", shootingInterval).AtLeast(0);
  fields("detectionRange", detectionRange).Positive();
  fields("detectionLayers", detectionLayers).Required();
  fields("hasBlast", hasBlast);
  // Not required here, since only a level with hasBlast needs it; Check ties the two together.
  fields("blastPresenterTemplate", blastPresenterTemplate);
  fields("blastAtkMultiplier", blastAtkMultiplier);
  fields("blastAreaRange", blastAreaRange).Positive();
}

void SupplyThunderbolt::Check(Problems& problems) const {
  WeaponSupplyBase::Check(problems);
  problems.Require(shootingInterval > 0, "without a shootingInterval a series goes on in a pause");
  problems.Require(!hasBlast || blastPresenterTemplate, "a level with a blast needs its blastPresenterTemplate");
}

std::string SupplyThunderbolt::ToString() const {
  return Format("{0}: level: {1}, ATK Mul: {2}, Area Range:{3}, cooldown: {4}", Ability::ToString(), level,
                atkMultiplier, areaRange, ActualCooldown());
}

void SupplyThunderbolt::OnAttach() {
  WeaponSupplyBase::OnAttach();
  cooldownTimer.elapsed = ActualCooldown();  // the first series begins on the first tick
}

void SupplyThunderbolt::Tick(float deltaTime) {
  if (isLighting) {
    // The cooldown timer stands still during a series, so the pause is counted from the last
    // strike.
    if (!shootingTimer.Tick(deltaTime, shootingInterval)) return;
    Lighting();
    lightingCounter -= 1;
    // The counter is a float, so a fraction adds a strike: 2.5 goes to 1.5, 0.5 and -0.5, which
    // makes three.
    if (lightingCounter <= 0) isLighting = false;
    return;
  }
  if (!cooldownTimer.Tick(deltaTime, ActualCooldown())) return;
  isLighting = true;
  lightingCounter = lightingCount;
  shootingTimer.elapsed = 0;
}

Vec2 SupplyThunderbolt::PickTarget() {
  const ShapeList found = Physics::OverlapCircle(PlayerPosition(), detectionRange, {.layers = detectionLayers});
  // An offset of (0.3, -0.4) in the unit circle lands 3 units right and 4 down, 5 from the player.
  // The radius doesn't depend on detectionRange.
  if (found.Empty()) return PlayerPosition() + kFallbackRadius * Vec2(Quorvel::RandomEx::InsideUnitCircle(random));
  // The draw is by shape, so a body with two shapes in range is twice as likely as one with a
  // single shape.
  return Vec2(found.At(random.Next(found.Count()))->Position());
}

void SupplyThunderbolt::Lighting() {
  // Picked once, so that the bolt and its blast share a centre even if the enemy moves on.
  targetPosition = PickTarget();
  Spawn(presenterTemplate, targetPosition)->Setup(targetPosition, areaRange);
  if (hasBlast) Spawn(blastPresenterTemplate, targetPosition)->Setup(targetPosition, blastAreaRange);
}

}  // namespace Varrow

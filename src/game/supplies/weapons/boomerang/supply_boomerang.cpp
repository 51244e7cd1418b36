/*
 * Runs two boomerang weapons from their ticks. The plain one lets a volley clock time single
 * throws, each aimed as it leaves. The evolved one switches between a waiting and a showing phase
 * and releases a whole ring when the latter begins. Both take a presenter from the hand and pass
 * the flight values to its Setup; from then on the presenter flies and finishes by itself.
 */
#include "game/supplies/weapons/boomerang/supply_boomerang.h"

#include "engine/core/format.h"
#include "game/battle/player/player_logic.h"
#include "game/supplies/weapons/boomerang/boomerang_presenter.h"

namespace Varrow {

void SupplyBoomerang::Describe(Fields& fields) {
  WeaponSupplyBase::Describe(fields);
  fields("boomerangTemplate", boomerangTemplate).Required();
  fields("cooldown", cooldown).Positive();
  fields("throwingInterval", throwingInterval).Positive();
  fields("range", range).Positive();
  fields("boomerangCount", boomerangCount).AtLeast(0);
  fields("boomerangSpeed", boomerangSpeed).Positive();
  fields("boomerangForceToEnemy", boomerangForceToEnemy).AtLeast(0);
  fields("boomerangScale", boomerangScale).Positive();
  fields("boomerangLifeTime", boomerangLifeTime).Positive();
  fields("movementCurve", movementCurve).Required();
  fields("detectionRange", detectionRange).Positive();
  fields("detectionLayers", detectionLayers).Required();
}

std::string SupplyBoomerang::ToString() const {
  return Format("{0}: level: {1}, count:{2}, atkMul: {3}, cooldown:{4}", Ability::ToString(), level, boomerangCount,
                atkMultiplier, ActualCooldown());
}

// The size goes through the range scaling here, while the evolved boomerang uses the size scaling.
Vec3 SupplyBoomerang::ActualBoomerangScale() const {
  return boomerangTemplate->GetNode()->LocalScale() * ScaledRange(boomerangScale);
}

void SupplyBoomerang::OnAttach() {
  WeaponSupplyBase::OnAttach();
  volley.Begin(throwingInterval);  // the first boomerang leaves on the first tick
}

void SupplyBoomerang::Tick(float deltaTime) {
  const Volley::Step step =
      volley.Tick(deltaTime, ActualCooldown(), throwingInterval, static_cast<float>(boomerangCount));
  if (step == Volley::Step::Shoot) ThrowBoomerang();
}

void SupplyBoomerang::ThrowBoomerang() {
  // Aimed anew for each throw, so boomerangs of one volley can part ways when the nearest target
  // changes.
  const Vec2 direction = AimAtNearest(detectionRange, detectionLayers);
  const Ref<BoomerangPresenter> boomerang = TakeFromHand(boomerangTemplate, ActualBoomerangScale());
  // The presenter multiplies range by speed, so a bonus to either quickens the flight; the
  // lifetime goes in unscaled.
  boomerang->Setup(direction, ActualRange(), ActualSpeed(), boomerangLifeTime, movementCurve);
}

void SupplyBoomerangEvolved::Describe(Fields& fields) {
  WeaponSupplyBase::Describe(fields);
  fields("boomerangTemplate", boomerangTemplate).Required();
  fields("cooldown", cooldown).Positive();
  fields("duration", duration).Positive();
  fields("range", range).Positive();
  fields("startAngle", startAngle);
  fields("boomerangCount", boomerangCount).AtLeast(1);
  fields("boomerangRotateSpeed", boomerangRotateSpeed);
  fields("boomerangForceToEnemy", boomerangForceToEnemy).AtLeast(0);
  fields("movementCurve", movementCurve).Required();
}

std::string SupplyBoomerangEvolved::ToString() const {
  return Format("{0}: level: {1}, count:{2}, atkMul: {3}, cooldown:{4}", Ability::ToString(), level, boomerangCount,
                atkMultiplier, ActualCooldown());
}

void SupplyBoomerangEvolved::OnAttach() {
  WeaponSupplyBase::OnAttach();
  Logic().RemoveAbility<SupplyBoomerang>();
  isShowing = false;
  timer = ActualCooldown();  // the first ring leaves on the first tick that moves time on
  // Four boomerangs stand 90 degrees apart. The step is worked out once, at attach, and a count of
  // zero is kept away from the division.
  throwingAngle = boomerangCount > 0 ? 360.0f / static_cast<float>(boomerangCount) : 0;
}

void SupplyBoomerangEvolved::Tick(float deltaTime) {
  timer += deltaTime;
  if (!isShowing) {
    if (timer <= ActualCooldown()) return;
    timer = 0;
    isShowing = true;
    ThrowBoomerangs();
  } else if (timer > ActualDuration()) {
    // This only ends the phase; the boomerangs finish on their own clocks. With cooldown 1 and
    // duration 3, rings leave about 4 seconds apart.
    timer = 0;
    isShowing = false;
  }
}

void SupplyBoomerangEvolved::ThrowBoomerangs() {
  // A startAngle of 30 with three boomerangs gives 30, 150 and 270 degrees.
  float currentAngle = startAngle;
  for (int i = 0; i < boomerangCount; ++i) {
    const Ref<BoomerangPresenterEvolved> boomerang = TakeFromHand(boomerangTemplate, ActualBoomerangScale());
    boomerang->Setup(ActualSpeed(), currentAngle, range, ActualDuration(), movementCurve);
    currentAngle += throwingAngle;
  }
}

Vec3 SupplyBoomerangEvolved::ActualBoomerangScale() const {
  return ScaledSize(boomerangTemplate->GetNode()->LocalScale());
}

}  // namespace Varrow

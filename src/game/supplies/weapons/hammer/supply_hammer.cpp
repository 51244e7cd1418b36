/*
 * Throws hammers in volleys. In both classes Tick hands the scaled cooldown, the interval and the
 * count to volley, and a Shoot step throws one hammer. The plain hammer draws a new angle for each
 * throw; the evolved one keeps a running angle that each throw moves on, so its hammers go round
 * in order.
 */
#include "game/supplies/weapons/hammer/supply_hammer.h"

#include "engine/core/format.h"
#include "game/battle/player/player_logic.h"
#include "game/data/helpers/vectors_2d.h"
#include "game/framework/ext/random_ex.h"
#include "game/supplies/weapons/hammer/hammer_presenter.h"

namespace Varrow {
namespace {

// Zero degrees is straight up and 90 points left. The result has length 1, so the caller's factor
// sets the whole force or speed.
Vec2 UpTurnedBy(float degrees) { return ExtensionMethods::ToXY(ExtensionMethods::RotateXY({0, 1, 0}, degrees, false)); }

}  // namespace

void SupplyHammer::Describe(Fields& fields) {
  WeaponSupplyBase::Describe(fields);
  fields("hammerTemplate", hammerTemplate).Required();
  fields("hammerCount", hammerCount).AtLeast(0);
  fields("hammerLifeTime", hammerLifeTime).Positive();
  fields("hammerMaxHitCount", hammerMaxHitCount);
  fields("throwingCooldown", throwingCooldown).Positive();
  fields("throwingAngle", throwingAngle).AtLeast(0);
  fields("throwingForce", throwingForce).Positive();
  fields("throwingIntervalPerHammer", throwingIntervalPerHammer).Positive();
  fields("forceToEnemy", forceToEnemy).AtLeast(0);
}

std::string SupplyHammer::ToString() const {
  return Format("{0}: level: {1}, count:{2}, atkMul: {3}, cooldown:{4}", Ability::ToString(), level, hammerCount,
                atkMultiplier, ActualCoolDown());
}

void SupplyHammer::OnAttach() {
  WeaponSupplyBase::OnAttach();
  volley.Begin(throwingIntervalPerHammer);  // the first hammer leaves on the first tick
}

void SupplyHammer::Tick(float deltaTime) {
  const Volley::Step step =
      volley.Tick(deltaTime, ActualCoolDown(), throwingIntervalPerHammer, static_cast<float>(hammerCount));
  if (step == Volley::Step::Shoot) ThrowHammer();
}

void SupplyHammer::ThrowHammer() {
  // Half the width to each side: a throwingAngle of 30 draws between -15 and 15.
  const float angle = Quorvel::RandomEx::Next(random, -throwingAngle / 2, throwingAngle / 2);
  const Ref<HammerPresenter> hammer = TakeFromHand(hammerTemplate, ActualHammerScale());
  hammer->SetupWithForce(UpTurnedBy(angle) * ActualSpeed(), ActualHammerLifeTime(), hammerMaxHitCount);
}

void SupplyHammerEvolved::Describe(Fields& fields) {
  WeaponSupplyBase::Describe(fields);
  fields("hammerTemplate", hammerTemplate).Required();
  fields("hammerCount", hammerCount).AtLeast(1);
  fields("hammerLifeTime", hammerLifeTime).Positive();
  fields("throwingCooldown", throwingCooldown).Positive();
  fields("throwingSpeed", throwingSpeed).Positive();
  fields("throwingIntervalPerHammer", throwingIntervalPerHammer).Positive();
  fields("forceToEnemy", forceToEnemy).AtLeast(0);
}

std::string SupplyHammerEvolved::ToString() const {
  return Format("{0}: level: {1}, count:{2}, atkMul: {3}, cooldown:{4}", Ability::ToString(), level, hammerCount,
                atkMultiplier, ActualCoolDown());
}

void SupplyHammerEvolved::OnAttach() {
  WeaponSupplyBase::OnAttach();
  Logic().RemoveAbility<SupplyHammer>();
  volley.Begin(throwingIntervalPerHammer);  // the first volley starts straight up, at once
  currentAngle = 0;
  // Whole-number division: 6 hammers step 60 degrees, while 7 step 51 and leave 54 between the
  // last and the first. It is worked out once here, so a later change of hammerCount does not
  // alter the step. The guard avoids a division by zero.
  throwingAngle = hammerCount > 0 ? 360 / hammerCount : 0;
}

void SupplyHammerEvolved::Tick(float deltaTime) {
  const Volley::Step step =
      volley.Tick(deltaTime, ActualCoolDown(), throwingIntervalPerHammer, static_cast<float>(hammerCount));
  // Replaces the angle the last volley left behind. From a start of 100, six hammers go at 100,
  // 160, 220, 280, 340 and 400; no wrapping is needed, as 400 points the same way as 40.
  if (step == Volley::Step::Began) currentAngle = static_cast<float>(random.Next(0, 360));
  if (step == Volley::Step::Shoot) ThrowHammer();
}

void SupplyHammerEvolved::ThrowHammer() {
  const Ref<HammerPresenterEvolved> hammer = TakeFromHand(hammerTemplate, ActualHammerScale());
  hammer->SetupWithVelocity(UpTurnedBy(currentAngle) * ActualSpeed(), ActualHammerLifeTime());
  currentAngle += static_cast<float>(throwingAngle);
}

// Scales the template's size, not that of a hammer in use, so the scaling cannot build up. It is
// defined here because the header only forward-declares the presenter.
Vec3 SupplyHammer::ActualHammerScale() const { return ScaledSize(hammerTemplate->GetNode()->LocalScale()); }

Vec3 SupplyHammerEvolved::ActualHammerScale() const { return ScaledSize(hammerTemplate->GetNode()->LocalScale()); }

}  // namespace Varrow

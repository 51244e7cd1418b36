/*
 * Fires balls from the player one at a time, each in a random direction. The tick feeds the volley
 * clock with the scaled cooldown, and when the clock says that a ball is due, one is spawned,
 * scaled and set off. The counts and durations go by generation, and the validation here keeps the
 * two lists in step.
 */
#include "game/supplies/weapons/ball/supply_ball.h"

#include "engine/core/format.h"
#include "game/framework/ext/random_ex.h"
#include "game/supplies/weapons/ball/ball_presenter.h"

namespace Varrow {

void SupplyBall::Describe(Fields& fields) {
  WeaponSupplyBase::Describe(fields);
  fields("presenterTemplate", presenterTemplate).Required();
  fields("movingSpeed", movingSpeed).Positive();
  fields("throwingCooldown", throwingCooldown).Positive();
  fields("shootingInterval", shootingInterval).Positive();
  fields("durations", durations).Required();
  fields("counts", counts).Required();
  fields("ballRotationSpeed", ballRotationSpeed);
  fields("bouncersLayers", bouncersLayers).Required();
}

void SupplyBall::Check(Problems& problems) const {
  WeaponSupplyBase::Check(problems);
  // Spare durations are accepted, missing ones are not: counts {3, 2} with durations {5} is
  // reported, as the second generation has no lifetime.
  problems.Require(durations.size() >= counts.size(), "each generation of counts needs its entry in durations");
  for (const float duration : durations) problems.Require(duration > 0, "a ball must live a while");
  for (const int count : counts) problems.Require(count >= 0, "a count cannot be negative");
}

std::string SupplyBall::ToString() const {
  return Format("{0}: level: {1}, ATK Mul: {2}, cooldown:{3}", Ability::ToString(), level, atkMultiplier,
                ActualCooldown());
}

Vec3 SupplyBall::ActualBallScale() const { return ScaledSize(presenterTemplate->GetNode()->LocalScale()); }

void SupplyBall::OnAttach() {
  WeaponSupplyBase::OnAttach();
  volley.Due();
}

void SupplyBall::Tick(float deltaTime) {
  // Later entries don't size the volley: counts {4, 2} asks for 4 balls, and an empty list for
  // one.
  const auto count = static_cast<float>(counts.empty() ? 1 : counts[0]);
  if (volley.Tick(deltaTime, ActualCooldown(), shootingInterval, count) == Volley::Step::Shoot) ShootOneBall();
}

void SupplyBall::ShootOneBall() {
  // Normalizing drops the random point's distance from the centre and keeps only its angle.
  const Vec2 direction = Math::Normalized(Vec2(Quorvel::RandomEx::InsideUnitCircle(random)));
  const Ref<BallPresenter> ball = Spawn(presenterTemplate, PlayerPosition());
  ball->GetNode()->SetLocalScale(ActualBallScale());
  ball->Setup(PlayerPosition(), direction, 1);
}

}  // namespace Varrow

/*
 * Moves two kinds of boomerang on a clock of physics steps and finishes each when its time is
 * over. The plain one gets a velocity along its line; the evolved one gets a position on a spiral
 * around a fixed centre. Both store their flight values in Setup and then call Begin, which resets
 * what they share.
 */
#include "game/supplies/weapons/boomerang/boomerang_presenter.h"

#include <cmath>

#include "engine/physics/body.h"
#include "engine/render/trail_renderer.h"
#include "game/supplies/weapons/boomerang/supply_boomerang.h"

namespace Varrow {

template <class TSupply>
void BoomerangPresenterBase<TSupply>::Describe(Fields& fields) {
  fields("trailRenderer", trailRenderer);
  fields("thrwoingSound", thrwoingSound).Required();
  fields("hitEnemySound", hitEnemySound).Required();
}

template <class TSupply>
void BoomerangPresenterBase<TSupply>::Begin() {
  timer = 0;
  // A reused boomerang could otherwise drag a streak from its last flight.
  if (trailRenderer) trailRenderer->Clear();
  PlayWeaponSound(thrwoingSound);
}

template <class TSupply>
void BoomerangPresenterBase<TSupply>::OnTriggerEnter(Shape& other) {
  if (this->TryAttack(other)) PlayWeaponSound(hitEnemySound);
}

// The template's bodies are in this source file, so each supply type that uses the base needs its
// instantiation here to link.
template class BoomerangPresenterBase<SupplyBoomerang>;
template class BoomerangPresenterBase<SupplyBoomerangEvolved>;

void BoomerangPresenter::Describe(Fields& fields) {
  BoomerangPresenterBase::Describe(fields);
  fields("rigid", rigid).Required();
}

void BoomerangPresenter::Setup(Vec2 newDirection, float newRange, float newSpeed, float newLifeTime,
                               const Curve& curve) {
  movementCurve = curve;
  direction = Math::Normalized(newDirection);
  range = newRange;
  lifeTime = newLifeTime;
  speed = newSpeed;
  rigid->SetVelocity(Vec2(0));
  Begin();
}

void BoomerangPresenter::OnPhysicsStep() {
  timer += Time::kPhysicsStep;
  if (timer > lifeTime) return Finish();
  // Range acts as a velocity factor: a curve value of 0.5 with range 20 and speed 2 gives 20 units
  // a second, and -0.5 the same speed back.
  rigid->SetVelocity(direction * (movementCurve.Evaluate(timer) * range * speed));
}

void BoomerangPresenterEvolved::Describe(Fields& fields) {
  BoomerangPresenterBase::Describe(fields);
  fields("visual", visual).Required();
}

void BoomerangPresenterEvolved::Setup(float newRotationSpeed, float newAngleBase, float newRange, float newDuration,
                                      const Curve& curve) {
  rotationSpeed = newRotationSpeed;
  angleBase = newAngleBase;
  range = newRange;
  duration = newDuration;
  movementCurve = curve;
  center = Owner().PlayerPosition();  // the spiral stays where it began
  Begin();
}

Vec2 BoomerangPresenterEvolved::GetBoomerangPosition(float time) const {
  const float progress = Math::Clamp01(time / duration);
  // With angleBase 90 and rotationSpeed 2, a quarter of the way gives 90 + 180 = 270 degrees, at a
  // quarter of the range.
  const float angle = (angleBase + rotationSpeed * 360 * progress) * Math::kDegToRad;
  return center + range * progress * Vec2(std::cos(angle), std::sin(angle));
}

void BoomerangPresenterEvolved::OnPhysicsStep() {
  timer += Time::kPhysicsStep;
  if (timer > duration) return Finish();
  // The curve scales the clock: a value of 0.5 after 2 seconds gives the spiral's point for second
  // 1.
  const float progress = timer * movementCurve.Evaluate(timer);
  const Vec2 now = GetBoomerangPosition(progress);
  const Vec2 next = GetBoomerangPosition(progress + Time::kPhysicsStep);
  SetPosition(now);
  // At the clamped end both points coincide, and the last heading stays.
  if (next != now) visual->SetUp(next - now);
}

}  // namespace Varrow

/*
 * Runs the two levels of the weapon as cooldown timers that spawn presenters round the player.
 * Each Tick either counts down or casts, then hands the presenter its scaled values through Setup;
 * from there the presenter moves and ends by itself. The evolved supply is a separate weapon with
 * its own fields, not a subclass of the plain one, and removes the plain one when it is attached.
 */
#include "game/supplies/weapons/laser_sewing/supply_laser_sewing.h"

#include "engine/core/format.h"
#include "game/battle/player/player_logic.h"
#include "game/supplies/weapons/laser_sewing/laser_sewing_presenter.h"
#include "game/supplies/weapons/laser_sewing/laser_sewing_presenter_evolved.h"

namespace Varrow {

void SupplyLaserSewing::Describe(Fields& fields) {
  WeaponSupplyBase::Describe(fields);
  fields("presenterTemplate", presenterTemplate).Required();
  fields("speed", speed).Positive();
  fields("range", range);
  fields("cooldown", cooldown).Positive();
  fields("lifeTime", lifeTime).Positive();
  fields("scale", scale);
  fields("initRange", initRange).Between(0, 1);
}

// Both halves of the box must be positive: a zero on one axis would leave the lasers no width or
// no height to cross.
void SupplyLaserSewing::Check(Problems& problems) const {
  WeaponSupplyBase::Check(problems);
  problems.Require(range.x > 0 && range.y > 0, "a laser needs a box to stitch across");
}

std::string SupplyLaserSewing::ToString() const {
  return Format("{0}: level: {1}, ATK Mul: {2}, cooldown:{3}", Ability::ToString(), level, atkMultiplier, cooldown);
}

void SupplyLaserSewing::OnAttach() {
  WeaponSupplyBase::OnAttach();
  _cooldownTimer = 0;  // the first cast comes on the first tick
}

void SupplyLaserSewing::Tick(float deltaTime) {
  // The tick that brings the timer to zero or below still returns; the cast comes on the next one.
  // What the timer overshot is not carried over, since the cooldown is then set afresh.
  if (_cooldownTimer > 0) {
    _cooldownTimer -= deltaTime;
    return;
  }
  _cooldownTimer = ActualCooldown();

  // Read once, so that the four lasers share one centre and one box.
  const Vec2 player = PlayerPosition();
  const Vec2 box = ActualRange();
  for (int i = 1; i <= kLaserCount; ++i) {
    // From each corner towards the opposite one: right-top, left-top, right-bottom, left-bottom.
    const glm::ivec2 direction{i % 2 == 1 ? -1 : 1, i <= 2 ? -1 : 1};
    // The minus puts the start on the side opposite to the direction. With initRange 0.7, a box of
    // (4, 3) and direction (-1, -1), the laser starts at the player plus (2.8, 2.1) and heads for
    // the player plus (-4, -3).
    const Vec2 start = player - initRange * box * Vec2(direction);
    const Ref<LaserSewingPresenter> laser = Spawn(presenterTemplate, start);
    laser->GetNode()->SetLocalScale(ActualScale());
    laser->Setup(ActualSpeed(), box, ActualLifeTime(), direction, start);
  }
}

void SupplyLaserSewingEvolve::Describe(Fields& fields) {
  WeaponSupplyBase::Describe(fields);
  fields("presenterTemplate", presenterTemplate).Required();
  fields("radius", radius).Positive();
  fields("cooldown", cooldown).Positive();
  fields("scale", scale);
}

std::string SupplyLaserSewingEvolve::ToString() const {
  return Format("{0}: level: {1}, ATK Mul: {2}, cooldown:{3}", Ability::ToString(), level, atkMultiplier, cooldown);
}

void SupplyLaserSewingEvolve::OnAttach() {
  WeaponSupplyBase::OnAttach();
  // The plain level has its own timer and would go on casting beside the ring.
  Logic().RemoveAbility<SupplyLaserSewing>();
  _cooldownTimer = 0;
}

void SupplyLaserSewingEvolve::Tick(float deltaTime) {
  if (_cooldownTimer > 0) {
    _cooldownTimer -= deltaTime;
    return;
  }
  _cooldownTimer = ActualCooldown();
  // The ring keeps this point as its centre and does not follow the player afterwards.
  const Vec2 center = PlayerPosition();
  const Ref<LaserSewingPresenterEvolved> ring = Spawn(presenterTemplate, center);
  ring->GetNode()->SetLocalScale(ActualScale());
  ring->Setup(ActualRadius(), center);
}

}  // namespace Varrow

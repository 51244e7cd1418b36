/*
 * Places a strike, plays its effects and starts a routine that damages the circle once and later
 * ends the object. The point and radius are kept from Setup, as the damage comes after a delay.
 */
#include "game/supplies/weapons/thunderbolt/thunderbolt_presenter.h"

#include "engine/render/particle_effect.h"
#include "game/supplies/weapons/thunderbolt/supply_thunderbolt.h"

namespace Varrow {

void ThunderBoldPresenter::Describe(Fields& fields) {
  fields("particle", particle).Required();
  fields("destroyDelay", destroyDelay).Positive();
  fields("attackDelay", attackDelay).AtLeast(0);
  fields("sound", sound).Required();
}

void ThunderBoldPresenter::Check(Problems& problems) const {
  problems.Require(attackDelay < destroyDelay, "it is gone before it strikes: attackDelay must be below destroyDelay");
}

Ref<ThunderBoldPresenter> ThunderBoldPresenter::Setup(Vec2 point, float range) {
  position = point;
  areaRange = range;
  SetPosition(point);
  PlayWeaponSound(sound);
  particle->Play();
  Run(Strike(attackDelay, destroyDelay));
  return this;
}

Routine ThunderBoldPresenter::Strike(float attackAfter, float removeAfter) {
  co_await Seconds(attackAfter);
  Attack();
  // Both delays count from Setup: with 0.3 and 1, it strikes at 0.3, waits 0.7 more and goes at 1.
  // Check keeps this difference above zero.
  co_await Seconds(removeAfter - attackAfter);
  DoDestroy();
}

void ThunderBoldPresenter::Attack() { AttackCircle(position, areaRange); }

}  // namespace Varrow

/*
 * Flies a blade in a straight line from the player and attacks what its trigger meets until its
 * time runs out. Setup starts the flight; each update then moves the blade and advances the timer
 * that finishes it.
 */
#include "game/supplies/weapons/blade/blade_presenter.h"

#include "engine/animation/animator.h"
#include "game/supplies/weapons/blade/supply_blade.h"

namespace Varrow {

void BladeVisual::Describe(Fields& fields) {
  fields("visual", visual).Required();
  fields("animator", animator).Required();
}

void BladeVisual::Hit() { animator->SetTrigger("Hit"); }

void BladePresenter::Describe(Fields& fields) { fields("bladeSound", bladeSound).Required(); }

Ref<BladePresenter> BladePresenter::Setup(Vec2 way, float flyingSpeed, float life) {
  lifeTime = life;
  speed = flyingSpeed;
  destroyerTimer = {};
  direction = Math::Normalized(way);  // none for a direction too short to tell
  // Without a direction the node keeps its old turn, and the blade stays in place until its time
  // is up.
  if (direction != Vec2(0)) GetNode()->SetUp(direction);
  SetPosition(Owner().PlayerPosition());
  PlayWeaponSound(bladeSound);
  return this;
}

// Worked out anew at each update, so a changed duration factor also reaches blades in flight.
float BladePresenter::ActualDuration() const { return Owner().ScaledDuration(lifeTime); }

void BladePresenter::OnUpdate() {
  SetPosition(Vec2(Position()) + direction * speed * Time::Delta());
  if (destroyerTimer.Tick(Time::Delta(), ActualDuration())) Finish();
}

void BladePresenter::OnTriggerEnter(Shape& other) { TryAttack(other); }

}  // namespace Varrow

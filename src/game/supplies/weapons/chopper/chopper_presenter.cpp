/*
 * Drives the rotor that follows the player and the blades that grow and shrink on it. The rotor
 * moves its body to the player at each physics step and keeps the sound loop going; a blade
 * switches its collider at once and leaves the change of size to a routine.
 */
#include "game/supplies/weapons/chopper/chopper_presenter.h"

#include "engine/physics/physics.h"
#include "engine/render/trail_renderer.h"
#include "game/battle/player/player_presenter.h"
#include "game/data/info/player_info.h"

namespace Varrow {

void ChopperPresenter::Describe(Fields& fields) {
  fields("rigid", rigid).Required();
  fields("sound", sound);
}

ChopperPresenter& ChopperPresenter::Setup(Info::PlayerInfo& player) {
  owner = Ref(&player);
  return *this;
}

void ChopperPresenter::Show(float angularSpeed) {
  SetActive(true);
  rigid->SetAngularVelocity(angularSpeed);
  if (sound) loop.Start(sound);
}

void ChopperPresenter::Hide() { loop.Stop(); }

void ChopperPresenter::OnPhysicsStep() {
  if (owner && owner->presenter) rigid->MoveTo(Vec2(owner->presenter->Position()));
  loop.Tick(Time::Delta());
}

void ChopperPresenterPart::Describe(Fields& fields) {
  fields("trailRenderer", trailRenderer).Required();
  fields("colider", colider).Required();
}

void ChopperPresenterPart::Show() {
  colider->SetEnabled(true);
  trailRenderer->Clear();
  // Two routines at once would both write the scale, so the old one ends first.
  scaleCoroutine.Stop();
  scaleCoroutine = Run(ScaleRoutine(targetScale, kScaleDuration, kScaleDelay));
}

void ChopperPresenterPart::Hide() {
  // Off before the shrinking starts, so a vanishing blade begins no new hits.
  colider->SetEnabled(false);
  scaleCoroutine.Stop();
  scaleCoroutine = Run(ScaleRoutine(Vec3(0), kScaleDuration, kScaleDelay));
}

bool ChopperPresenterPart::Hitting() const { return colider->Enabled(); }

Routine ChopperPresenterPart::ScaleRoutine(Vec3 endValue, float duration, float delay) {
  if (delay > 0) co_await Seconds(delay);
  // Read after the delay, so a blade caught halfway carries on from its present size.
  const Vec3 start = GetNode()->LocalScale();
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += Time::Delta();
    GetNode()->SetLocalScale(glm::mix(start, endValue, std::clamp(elapsed / duration, 0.0f, 1.0f)));
    co_await NextFrame();
  }
  // Lands exactly on the end value, also when the duration is 0 and the loop doesn't run.
  GetNode()->SetLocalScale(endValue);
}

}  // namespace Varrow

/*
 * Moves a thrown hammer by physics and ends it by time or by hits. A setup call resets the state
 * through Begin and then launches; physics steps count the life, and trigger contacts attack what
 * they touch.
 */
#include "game/supplies/weapons/hammer/hammer_presenter.h"

#include "engine/physics/body.h"
#include "engine/render/trail_renderer.h"
#include "game/supplies/weapons/hammer/supply_hammer.h"

namespace Varrow {

template <class TSupply>
void HammerPresenterBase<TSupply>::Describe(Fields& fields) {
  fields("rigid", rigid).Required();
  fields("trailRenderer", trailRenderer);
  fields("throwingSound", throwingSound).Required();
}

template <class TSupply>
void HammerPresenterBase<TSupply>::Begin(float newLifeTime) {
  hitCounter = 0;
  if (trailRenderer) trailRenderer->Clear();
  lifeTime = newLifeTime;
  lifeTimer = 0;
  // A force adds to the velocity the body already has, so speed left from an earlier life would
  // bend the new throw.
  rigid->SetVelocity(Vec2(0));
  PlayWeaponSound(throwingSound);
}

template <class TSupply>
void HammerPresenterBase<TSupply>::SetupWithForce(Vec2 force, float newLifeTime, int newMaxHitCount) {
  Begin(newLifeTime);
  maxHitCount = newMaxHitCount;
  rigid->AddForce(force);
}

template <class TSupply>
void HammerPresenterBase<TSupply>::SetupWithVelocity(Vec2 velocity, float newLifeTime) {
  Begin(newLifeTime);
  rigid->SetVelocity(velocity);
}

template <class TSupply>
void HammerPresenterBase<TSupply>::OnPhysicsStep() {
  lifeTimer += Time::kPhysicsStep;
  if (lifeTimer > lifeTime) this->Finish();
}

template <class TSupply>
void HammerPresenterBase<TSupply>::HitAndCount(IDamageable& target) {
  this->Attack(target);
  ++hitCounter;
  // With a limit of 3 the third counted hit ends the hammer. SetupWithVelocity sets no limit, so a
  // hammer launched only that way keeps -1 and flies on.
  if (maxHitCount > 0 && hitCounter >= maxHitCount) this->Finish();
}

// The member bodies are in this source file, so a supply type that uses the base needs its
// instantiation here to link.
template class HammerPresenterBase<SupplyHammer>;
template class HammerPresenterBase<SupplyHammerEvolved>;

void HammerPresenter::OnTriggerEnter(Shape& other) {
  const Ref<IDamageable> target = TargetOf(other);
  if (!target) return;
  if (target->Type() != EntityType::BossEnemy) return HitAndCount(*target);

  const Ref<IAttacker> body = other.Get<IAttacker>();
  if (!body || body->Attribute() != EntityAttribute::Collision) return Attack(*target);  // not counted
  // A boss's own body takes the hammer's whole hit limit at once, whatever it has hit before, and ends it; an
  // unlimited hammer hits it once a contact, and flies on.
  if (MaxHitCount() <= 0) return Attack(*target);
  // Target is tested before each attack, so the run stops early once the reference is empty.
  for (int i = 0; i < MaxHitCount() && target; ++i) Attack(*target);
  Finish();
}

void HammerPresenterEvolved::OnTriggerEnter(Shape& other) {
  if (const Ref<IDamageable> target = TargetOf(other)) HitAndCount(*target);
}

}  // namespace Varrow

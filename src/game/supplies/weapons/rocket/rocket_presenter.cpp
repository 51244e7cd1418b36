/*
 * Moves a rocket in a straight line, counts down its contacts and ends it with one blast.
 * Contacts, a boss's body and the life timer all lead to the same explosion, which happens once
 * and finishes the object. Setup resets the whole flight state, so it must run before the first
 * update.
 */
#include "game/supplies/weapons/rocket/rocket_presenter.h"

#include "engine/render/particle_effect.h"
#include "game/supplies/weapons/rocket/supply_rocket.h"

namespace Varrow {

void RocketPresenter::Describe(Fields& fields) {
  fields("explodeParticle", explodeParticle).Required();
  fields("visual", visual).Required();
  fields("landingSound", landingSound).Required();
  fields("explodingSound", explodingSound).Required();
}

void RocketPresenter::Setup(Vec2 originPosition, Vec2 velocity, float explosionRange, float life, int contacts) {
  SetEnabled(true);
  SetPosition(originPosition);
  direction = velocity;
  collisionCount = contacts;
  attackRange = explosionRange;
  lifeTime = life < 0 ? SupplyRocket::kDefaultLifeTime : life;
  timer = 0;
  exploded = false;
  // Without a velocity there is no direction to turn to, so the rotation stays as it is.
  if (velocity != Vec2(0)) GetNode()->SetUp(velocity);
  PlayWeaponSound(landingSound);
}

void RocketPresenter::OnUpdate() {
  const float deltaTime = Time::Delta();
  SetPosition(Vec2(Position()) + direction * deltaTime);
  timer += deltaTime;
  if (timer <= lifeTime) return;
  timer = 0;
  Explode();
}

void RocketPresenter::OnTriggerEnter(Shape& other) {
  const Ref<IDamageable> target = TargetOf(other);
  if (!target) return;
  if (exploded) return Attack(*target);

  const Ref<IAttacker> body = other.Get<IAttacker>();
  if (target->Type() == EntityType::BossEnemy && body && body->Attribute() == EntityAttribute::Collision) {
    // A boss takes all the remaining contacts at once: with 3 left it is attacked three times, and
    // then the blast follows.
    for (int i = 0; i < collisionCount && target; ++i) Attack(*target);
    return Explode();
  }
  // With 3 contacts, the first two attack directly and the third explodes.
  if (--collisionCount > 0) return Attack(*target);
  Explode();  // which covers this one when it lies within the blast
}

void RocketPresenter::Explode() {
  if (std::exchange(exploded, true)) return;
  visual->SetActive(false);
  AttackCircle(Position(), attackRange);
  // The effect must leave before Finish, which switches off this object and its children.
  LeaveBehind(explodeParticle->GetNode());
  explodeParticle->Play();
  PlayWeaponSound(explodingSound);
  Finish();
}

}  // namespace Varrow

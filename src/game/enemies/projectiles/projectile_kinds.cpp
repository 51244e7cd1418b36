/*
 * Four variations on the plain shot, made by overriding its steps: Setup, the end of its life,
 * contact and Destroy. As the objects are reused, each Setup resets or rearms what its kind adds
 * to a flight. The bouncer turns at obstacles, the chaser hands its steering to a Chaser, the
 * explodable one stays on for a second timed phase, and the multiplier passes its attack on to a
 * launcher.
 */
#include "game/enemies/projectiles/projectile_kinds.h"

#include "engine/physics/body.h"
#include "engine/render/particle_effect.h"
#include "game/battle/arena/playground.h"
#include "game/data/helpers/vectors_2d.h"
#include "game/data/physics_layer.h"
#include "game/enemies/aiming.h"
#include "game/enemies/projectiles/chaser.h"
#include "game/enemies/projectiles/projectile_launcher.h"

namespace Varrow {

namespace {

bool IsObstacle(const Shape& shape) {
  return shape.Layer() != PhysicsLayer::Enemy() && shape.Layer() != PhysicsLayer::Player();
}

}  // namespace

void EnemyBouncerProjectile::Describe(Fields& fields) {
  EnemyProjectile::Describe(fields);
  fields("bounceCount", bounceCount).Positive();
  fields("resetLifeTimeAfterBounce", resetLifeTimeAfterBounce);
}

void EnemyBouncerProjectile::Setup(Vec3 direction, float attack, float launchSpeed, float seconds) {
  EnemyProjectile::Setup(direction, attack, launchSpeed, seconds);
  bounceCounter = 0;
}

void EnemyBouncerProjectile::OnTriggerEnter(Shape& other) {
  if (!IsObstacle(other)) return;
  // With a bounceCount of 3, contacts one to three bounce and the fourth ends the flight.
  if (bounceCounter >= bounceCount) return Destroy();
  ++bounceCounter;
  // The lifetime then runs from the latest bounce instead of from the launch.
  if (resetLifeTimeAfterBounce) lifeTimer = 0;
  rigid->SetVelocity(Vec2(ExtensionMethods::CollisionBounce2D(*GetNode(), Vec3(rigid->Velocity(), 0), other)));
}

void EnemyChaserProjectile::Describe(Fields& fields) {
  EnemyProjectile::Describe(fields);
  fields("chaser", chaser).Required();
}

void EnemyChaserProjectile::Setup(Vec3 direction, float attack, float launchSpeed, float seconds) {
  EnemyProjectile::Setup(direction, attack, launchSpeed, seconds);
  // Target and speed must be in place before StartChase, which replaces the velocity that the base
  // Setup has just given.
  chaser->SetTarget(RandomPlayerNode());
  chaser->SetSpeed(launchSpeed);
  chaser->StartChase();
}

void EnemyExplodableProjectile::Describe(Fields& fields) {
  EnemyProjectile::Describe(fields);
  fields("explodeParticle", explodeParticle).Required();
  fields("afterExplodeTime", afterExplodeTime).AtLeast(0);
}

void EnemyExplodableProjectile::Setup(Vec3 direction, float attack, float launchSpeed, float seconds) {
  // Cleared before the base Setup wakes the shot, so that a reused one does not begin as a blast.
  active = false;
  destroyTimer = 0;
  EnemyProjectile::Setup(direction, attack, launchSpeed, seconds);
}

void EnemyExplodableProjectile::OnUpdate() {
  // The base update may call OnEndLifeTime, so the blast's time starts to count in the same frame.
  // With an afterExplodeTime of 3 the shot goes on for about 3 seconds past its lifetime.
  EnemyProjectile::OnUpdate();
  if (!active) return;
  destroyTimer += Time::Delta();
  if (destroyTimer <= afterExplodeTime) return;
  active = false;
  Destroy();
}

// The base calls this on each frame of the blast, so the effect is moved along with the flying
// shot.
void EnemyExplodableProjectile::OnEndLifeTime() {
  visual->SetActive(false);
  active = true;
  Explode();
}

void EnemyExplodableProjectile::Explode() {
  Node& effect = *explodeParticle->GetNode();
  // Under the arena's root the effect is not switched off with the shot when its flight ends. It
  // keeps its place in the world as it moves there.
  if (effect.Parent() != Playground::Root()) effect.SetParent(Playground::Root(), Keep::World);
  effect.SetPosition(Position());
  explodeParticle->Play();
}

// Replaces the plain shot's test: `damagedBy` has no say here, only whether the blast is on.
void EnemyExplodableProjectile::OnPlayerTriggerEnter(IDamageable& player) {
  if (active) Strike(player);
}

void EnemyExplodableProjectile::OnDestroyed() {
  // The effect may no longer be a child of the shot, so it would be left behind in the arena.
  if (explodeParticle) explodeParticle->GetNode()->Destroy();
}

void EnemyMultiplierProjectile::Describe(Fields& fields) {
  EnemyProjectile::Describe(fields);
  fields("launcher", launcher).Required();
  fields("aimToPlayerOnMultiply", aimToPlayerOnMultiply);
}

void EnemyMultiplierProjectile::Check(Problems& problems) const {
  EnemyProjectile::Check(problems);
  problems.Require(!launcher || !launcher->destroyAtEnd, "its launcher would destroy the pooled shot");
}

void EnemyMultiplierProjectile::OnCreate() {
  // The end of the volley is what ends this shot's flight once it has split.
  launcher->OnEndLaunch.Subscribe(this, [this] { Destroy(); });
}

void EnemyMultiplierProjectile::Setup(Vec3 direction, float attack, float launchSpeed, float seconds) {
  isMultiplied = false;
  EnemyProjectile::Setup(direction, attack, launchSpeed, seconds);
  launcher->Setup(attack);
}

void EnemyMultiplierProjectile::Destroy() {
  // A shot ended early, by a bomb for instance, must not go on launching.
  launcher->Abandon();
  EnemyProjectile::Destroy();
}

void EnemyMultiplierProjectile::OnTriggerEnter(Shape& other) {
  if (IsObstacle(other)) Multiply();
}

void EnemyMultiplierProjectile::Multiply() {
  // The base calls OnEndLifeTime each frame once life is over, and an obstacle may have come
  // first; without the flag each call would start the volley anew.
  if (isMultiplied) return;
  isMultiplied = true;
  // Only the parts are switched off. The object itself stays active until the launch ends, and
  // OnEnable turns them on again for the next flight.
  visual->SetActive(false);
  rigid->SetSimulated(false);
  collider2d->SetEnabled(false);
  launcher->Launch(aimToPlayerOnMultiply ? DirectionToRandomPlayer(Position()) : Vec3(1, 0, 0));
}

}  // namespace Varrow

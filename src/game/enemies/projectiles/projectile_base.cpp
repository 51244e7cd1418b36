/*
 * Carries a reusable shot through its flight. Setup wakes the object and sets its course, OnUpdate
 * counts its life, and Destroy puts it to sleep and tells the listeners. Lifetime, bombs, damage
 * and a strike on the player all end the flight through Destroy. The body, visual and bomb
 * listener are switched along with the object in OnEnable and OnDisable.
 */
#include "game/enemies/projectiles/projectile_base.h"

#include "engine/physics/body.h"
#include "game/battle/modes/game_logic.h"

namespace Varrow {

void ProjectileBase::Describe(Fields& fields) {
  fields("rigid", rigid).Required();
  fields("collider2d", collider2d).Required();
  fields("colliderEnable", colliderEnable);
  fields("visual", visual).Required();
  fields("type", type);
  fields("damagedBy", damagedBy);
  fields("aimToDirectionOnLaunch", aimToDirectionOnLaunch);
  fields("aimToDirectionOnUpdate", aimToDirectionOnUpdate);
}

void ProjectileBase::Check(Problems& problems) const {
  problems.Require(type != EntityType::Player, "a hostile shot cannot have the player's type");
  // OnDisable and some kinds of shot switch the visual off on its own; were it the shot's own
  // node, that would switch off the whole shot.
  problems.Require(visual != GetNode(), "the visual is hidden by itself, so it must be a child");
}

void ProjectileBase::Setup(Vec3 direction, float attack, float launchSpeed, float seconds) {
  isDestroyed = false;
  SetActive(true);
  lifeTimer = 0;
  atk = attack;
  speed = launchSpeed;
  lifeTime = seconds;
  // Comes after the object is active, and before Aim, which reads the heading back from the body.
  rigid->SetVelocity(Vec2(direction) * speed);
  if (aimToDirectionOnLaunch) Aim();
}

void ProjectileBase::Aim() { visual->SetUp(Math::Normalized(rigid->Velocity())); }

void ProjectileBase::OnUpdate() {
  if (aimToDirectionOnUpdate) Aim();
  lifeTimer += Time::Delta();
  if (lifeTimer > lifeTime) OnEndLifeTime();
}

void ProjectileBase::Destroy() {
  if (isDestroyed) return;
  // Set before anything else happens, so a second call made by a listener or while switching off
  // returns at once, and OnDestroy is raised once per flight.
  isDestroyed = true;
  SetActive(false);
  OnDestroy.Raise(*this);
}

void ProjectileBase::OnEnable() {
  visual->SetActive(true);
  rigid->SetSimulated(true);
  collider2d->SetEnabled(colliderEnable);
  bombs.Start(this, [this](Info::PlayerInfo& player) { BombExploded(player); });
}

void ProjectileBase::OnDisable() {
  visual->SetActive(false);
  rigid->SetSimulated(false);
  collider2d->SetEnabled(colliderEnable);
  bombs.Stop();
}

bool ProjectileBase::DamagedBy(EntityAttribute source) const { return HasAny(damagedBy, source); }

void ProjectileBase::BombExploded(Info::PlayerInfo& /*player*/) {
  if (DamagedBy(EntityAttribute::Bomb)) Destroy();
}

// A shot has no health: the attacker's attribute alone decides, and the amount of damage is not
// looked at.
void ProjectileBase::Damage(MessageData::AttackData& data, const std::function<void()>& /*onDamaged*/) {
  if (DamagedBy(data.attacker->Attribute())) Destroy();
}

MessageData::AttackData ProjectileBase::CalculateAttackValue(IDamageable& receiver) {
  return MessageData::AttackData::Setup(*this, atk, atk, receiver);
}

void EnemyProjectile::OnPlayerTriggerEnter(IDamageable& player) {
  if (DamagedBy(EntityAttribute::Collision)) Strike(player);
}

// The attack goes first, while the shot is still active; Destroy then raises OnDestroy.
void EnemyProjectile::Strike(IDamageable& player) {
  GameInfo::logic->Attack(*this, player);
  Destroy();
}

}  // namespace Varrow

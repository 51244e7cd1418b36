/*
 * Runs an enemy through its repeated lives. Setup fills in the balance row and starts the parts;
 * Tick and FixedTick then drive visual and movement at their own intervals. Damage lowers hpLeft
 * and may lead to Die, which starts the destroyer, and that calls Destroy to switch the object
 * off. Between Die and Destroy the enemy is active but not alive, and the IsAlive checks keep it
 * from being hit or dying again.
 */
#include "game/battle/entities/enemy_presenter_base.h"

#include <cmath>

#include "engine/assets/problems.h"
#include "engine/physics/body.h"
#include "engine/physics/shape.h"
#include "engine/scene/scene.h"
#include "game/battle/effects/visual_effect_base.h"
#include "game/battle/entities/enemy_countdowns.h"
#include "game/battle/entities/enemy_movement.h"
#include "game/battle/entities/enemy_visual.h"
#include "game/battle/modes/game_logic.h"

namespace Varrow {
namespace {

constexpr int kRestingFramePeriod = 7;  // nobody steers in one frame of so many

}  // namespace

void EnemyPresenterBase::Describe(Fields& fields) {
  fields("movement", movement).Required();
  fields("visual", visual).Required();
  fields("destroyer", destroyer).Required();
  fields("rigid", rigid).Required();
  fields("collider2d", collider2d).Required();
  fields("fixedUpdateDelay", fixedUpdateDelay).AtLeast(0.001);
  fields("updateDelay", updateDelay).AtLeast(0.001);
  fields("forceDuration", forceDuration).AtLeast(0);
  fields("frictionFactor", frictionFactor).AtLeast(0);
  fields("forceFactor", forceFactor).AtLeast(0);
}

void EnemyPresenterBase::Check(Problems& problems) const {
  if (Type() == EntityType::NormalEnemy) {
    // The hit pushes for one step and the brake pulls for forceDuration, so the brake's total must
    // not exceed the push. With a step of 0.02 and a duration of 0.6, the two factors may multiply
    // to about 0.033 at most.
    problems.Require(forceFactor * frictionFactor * forceDuration <= Time::kPhysicsStep,
                     "the brake outweighs the knockback, and would throw the enemy at the player");
  }
  if (!visual || !destroyer) return;
  for (const Ref<VisualEffectBase>& effect : {visual->dieEffect, visual->lifeTimeEffect}) {
    problems.Require(!effect || effect->Duration() <= destroyer->destroyDelay,
                     "a death effect lasts longer than the destroyer's delay");
  }
}

void EnemyPresenterBase::OnCreate() {
  countdown = GetNode()->GetOrAdd<EnemyPresenterLifeTime>();
  SetupTimers();
  SetupEvents();
}

// Due at once, in the object's first life only.
void EnemyPresenterBase::SetupTimers() {
  fixedUpdateTimer = fixedUpdateDelay;
  updateTimer = updateDelay;
}

void EnemyPresenterBase::SetupEvents() {
  // Subscribed once per object and kept through all its lives; ResetEvents leaves this event
  // alone.
  movement->OnSetDirection.Subscribe(this, [this](Vec3 direction) { visual->UpdateFlip(direction); });
}

void EnemyPresenterBase::Setup(const BalanceKit::EnemyBalanceModel& model, BalanceKit::EnemySpawnType spawnedAs) {
  balanceModel = model;
  spawnType = spawnedAs;
  isDead = false;
  hpLeft = model.hp;
  forcing = false;
  rigid->SetSimulated(true);
  collider2d->SetEnabled(true);
  isActive = true;
  SetActive(true);
  countdown->Start(model.lifetime);
  visual->ResetVisual();
  // Needs the new row's speed and a reset visual, since it already steers once and its direction
  // event may flip the sprite.
  movement->ResetMovement(model.speed);
  OnSetup.Raise();
}

void EnemyPresenterBase::ReSetup() {
  if (!balanceModel) return Log::Info("[Enemy] balanceModel is null to Re-Setup enemy");
  visual->ResetVisual();
}

void EnemyPresenterBase::Tick(float deltaTime) {
  updateTimer += deltaTime;
  // With a delay of 0.01, a frame of 0.016 seconds passes every time.
  if (updateTimer <= updateDelay) return;
  updateTimer = 0;
  visual->Tick(deltaTime);
  movement->Tick(deltaTime);
  OnTick.Raise(deltaTime);
}

void EnemyPresenterBase::FixedTick(float step) {
  fixedUpdateTimer += step;
  if (forcing) {
    forceTimer += step;
    forcing = forceTimer < forceDuration;
    // Applied on every step, outside the delay below, and also on the step that ends the
    // knockback.
    rigid->AddForce(frictionFactor * frictionValue);
  }
  // The timer is kept when a resting frame blocks the tick, so steering is put off to the next
  // step outside such a frame, not lost.
  if (fixedUpdateTimer <= fixedUpdateDelay || Time::FrameCount() % kRestingFramePeriod == 0) return;
  fixedUpdateTimer = 0;
  // Steering would overwrite the body's velocity and cancel the knockback.
  if (!forcing) movement->FixedTick(step);
  OnFixedTick.Raise(step);
}

void EnemyPresenterBase::ResetEvents() {
  OnDie.Clear();
  OnDestroy.Clear();
}

Vec3 EnemyPresenterBase::Position() const { return Component::Position(); }

MessageData::AttackData EnemyPresenterBase::CalculateAttackValue(IDamageable& receiver) {
  return MessageData::AttackData::Setup(*this, MeleeAtk(), MeleeAtk(), receiver);
}

void EnemyPresenterBase::Damage(MessageData::AttackData& data, const std::function<void()>& onDamaged) {
  if (!IsAlive()) return;
  // Fractions are dropped: 7.9 takes 7, and 0.9 takes nothing but still counts as a hit. An
  // instant kill takes the full health, whatever is left.
  hpLeft -= data.instantKill ? MaxHp() : std::trunc(data.attackValue);
  const bool audible = data.attacker->Attribute() != EntityAttribute::Bomb;
  if (hpLeft <= 0) {
    DieByDamage();
    if (audible) visual->PlayDieSound();
    data.isReceiverDead = true;
  } else {
    visual->ReceivedDamage();
    if (audible) visual->PlayDamageSound();
  }
  // Runs after a possible death, so a killing blow still throws the body.
  KnockBack(data.force);
  // Reports the truncated attack value, even when an instant kill took more.
  OnReceivedDamage.Raise(Math::TruncateToInt(data.attackValue));
  if (onDamaged) onDamaged();
}

void EnemyPresenterBase::KnockBack(Vec2 force) {
  // A hit during a knockback adds no push. The negated test also turns away a force that is not a
  // number.
  if (Type() != EntityType::NormalEnemy || forcing || !(glm::length(force) > 0)) return;
  rigid->AddForce(force);
  forcing = true;
  // A force of (2, 0) with forceFactor 0.5 gives a brake of (-1, 0), which FixedTick multiplies by
  // frictionFactor.
  frictionValue = -force * forceFactor;
  forceTimer = 0;
}

void EnemyPresenterBase::EnableSlowDown(float factor) { movement->SlowDown(factor); }
void EnemyPresenterBase::DisableSlowdown() { movement->DisableSlowdown(); }

void EnemyPresenterBase::OnPlayerTriggerStay(IDamageable& player) { GameInfo::logic->Attack(*this, player); }

void EnemyPresenterBase::DieByDamage() {
  if (!IsAlive()) return;
  visual->Die();
  Die();
}

// The qualified name skips virtual dispatch, so a subclass's own DieByDamage is not run here.
void EnemyPresenterBase::DieByGame() { EnemyPresenterBase::DieByDamage(); }

void EnemyPresenterBase::DieByLifeTime() {
  // Death by damage does not stop the lifetime countdown, so it can run out on a dying enemy.
  if (!IsAlive()) return;
  visual->DieByLifeTime();
  Die();
}

void EnemyPresenterBase::Die() {
  // Set before OnDie, so its handlers see a dead enemy and cannot kill it twice. Only the collider
  // goes off; the body stays simulated.
  isDead = true;
  collider2d->SetEnabled(false);
  OnDie.Raise();
  StartDestroying();
}

void EnemyPresenterBase::StartDestroying() { destroyer->Start(); }

void EnemyPresenterBase::Destroy() {
  // The life is closed before the event, so a handler may call Setup at once without its work
  // being undone.
  isActive = false;
  SetActive(false);
  OnDestroy.Raise(*this);
}

}  // namespace Varrow

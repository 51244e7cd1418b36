/*
 * Takes a boss from its ground mark through fighting to its death. Setup shows the mark and, after
 * a delay, Activate turns on body, shapes and look and starts the behaviour. Damage counts down
 * the health and calls Die, which leaves the last step to a delayed routine. `isDead` guards these
 * steps, as damage can arrive before activation.
 */
#include "game/battle/entities/boss_presenter_base.h"

#include <cmath>

#include "engine/physics/body.h"
#include "engine/physics/shape.h"
#include "game/battle/entities/boss_visual.h"
#include "game/data/config/config.h"

namespace Varrow {

void BossPresenterBase::Describe(Fields& fields) {
  fields("visual", visual).Required();
  fields("rigid", rigid).Required();
  fields("collider2ds", collider2ds).Required();
  fields("alert", alert).Required();
}

void BossPresenterBase::Setup(const BalanceKit::BossBalanceModel& model) {
  balanceModel = model;
  isDead = false;
  hpLeft = model.hp;
  StartAlarm();
  DelayCall(Config::Gameplay().boss.showGroundAlert, [this] { Activate(); });
}

void BossPresenterBase::StartAlarm() {
  DisableColliders();
  alert->SetActive(true);
  visual->SetActive(false);
}

void BossPresenterBase::Activate() {
  if (isDead) return;  // a bomb reaches it under its mark too
  rigid->SetSimulated(true);
  EnableColliders();
  alert->SetActive(false);
  visual->SetActive(true);
  visual->Setup();
  SetupBehaviour();
  OnSetup.Raise();
}

void BossPresenterBase::EnableColliders() {
  for (const Ref<Shape>& shape : collider2ds) shape->SetEnabled(true);
}

void BossPresenterBase::DisableColliders() {
  for (const Ref<Shape>& shape : collider2ds) shape->SetEnabled(false);
}

void BossPresenterBase::Damage(MessageData::AttackData& data, const std::function<void()>& onDamaged) {
  if (isDead) return;
  // Fractions are cut off: 12.9 takes 12, and 0.7 takes nothing. An instant kill takes the full
  // health whatever the attack value.
  hpLeft -= data.instantKill ? MaxHp() : std::trunc(data.attackValue);
  const bool audible = data.attacker->Attribute() != EntityAttribute::Bomb;
  if (hpLeft <= 0) {
    Die();
    if (audible) visual->PlayDieSound();
    data.isReceiverDead = true;
  } else {
    visual->ReceivedDamage();
    if (audible) visual->PlayDamageSound();
  }
  rigid->AddForce(data.force);
  // Reports the attack value and not the health taken, so an instant kill with a value of 3
  // reports 3. For a killing blow it follows OnDie.
  OnReceivedDamage.Raise(*this, Math::TruncateToInt(data.attackValue));
  if (onDamaged) onDamaged();
}

void BossPresenterBase::Die() {
  if (isDead) return;
  // Set before anything else, so a second call cannot raise OnDie or start the routine again.
  isDead = true;
  rigid->SetSimulated(false);
  visual->Die();
  DisableColliders();
  Run(Destroy());
  OnDie.Raise(*this);
}

// Hides the boss and tells the listeners, but does not remove the object itself.
Routine BossPresenterBase::Destroy() {
  co_await Seconds(Config::Gameplay().boss.delayAfterBossDie);
  SetVisible(false);
  OnDestroy.Raise(*this);
}

}  // namespace Varrow

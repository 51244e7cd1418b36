/*
 * Links a weapon's object in the arena to the supply that made it: attacks go out through the
 * battle logic, and damage reports come back through a callback that credits the supply. Attaching
 * sets the supply that nearly everything else here reads, so it comes first.
 */
#include "game/supplies/weapons/weapon_presenter.h"

#include "game/battle/arena/playground.h"
#include "game/battle/modes/game_logic.h"
#include "game/battle/player/player_logic.h"
#include "game/battle/systems/damage_notify_system.h"

namespace Varrow {
namespace {

// Null when there is no battle logic or it has no such system; callers then skip the registration.
IDamageNotifySystem* DamageNotify() {
  return GameInfo::logic ? GameInfo::logic->TryGetSystem<IDamageNotifySystem>() : nullptr;
}

}  // namespace

MessageData::AttackData WeaponPresenter::CalculateAttackValue(IDamageable& receiver) {
  return supply->Logic().CalculateAttackData(*this, receiver);
}

void WeaponPresenter::OnAttach(WeaponSupplyBase& owner) {
  supply = {owner.shared_from_this(), &owner};
  // A pooled presenter comes back with this flag set, and Finish would return at once without the
  // reset.
  finished = false;
  owner.Stats().enemyDamageValue[owner.id];  // the statistics list a weapon from its first shot, hit or not
  // The registration ends before this object does.
  if (auto* notify = DamageNotify()) {
    notify->Register(this, [this](MessageData::AttackData& hit) { OnDamageCallBack(hit); });
  }
}

void WeaponPresenter::OnDetach() {
  if (auto* notify = DamageNotify()) notify->UnRegister(this);
}

void WeaponPresenter::OnDestroyed() {
  // Covers a node destroyed without going through Finish.
  if (auto* notify = DamageNotify()) notify->UnRegister(this);
}

void WeaponPresenter::OnDamageCallBack(MessageData::AttackData& hit) {
  supply->Stats().enemyDamageValue[supply->id] += hit.attackValue;
  if (hit.isReceiverDead) supply->Logic().OnEntityKilled(hit);
}

void WeaponPresenter::Attack(IDamageable& target) { GameInfo::logic->Attack(*this, target); }

bool WeaponPresenter::TryAttack(const Shape& shape) {
  const Ref<IDamageable> target = TargetOf(shape);
  if (target) Attack(*target);
  return static_cast<bool>(target);
}

int WeaponPresenter::AttackCircle(Vec2 center, float radius, const ShapeFilter& filter) {
  return AttackTargetsInCircle(*this, center, radius, filter);
}

void WeaponPresenter::Finish() {
  if (std::exchange(finished, true)) return;
  SetActive(false);
  // Once the supply is detached, its presenters are destroyed instead of pooled.
  if (poolSource && supply->attached) {
    supply->PoolOf(*poolSource).Push(this);  // still registered, so that taking it again allocates nothing
  } else {
    OnDetach();
    GetNode()->Destroy();
  }
}

void WeaponPresenter::LeaveBehind(Ref<Node> child) {
  // Keeping the world transform leaves the effect where it was when its parent changes.
  child->SetParent(Playground::Root(), Keep::World);
  child->SetActive(true);
}

}  // namespace Varrow

/*
 * Gives a puddle its life cycle: Setup restarts it, and its timer, a bomb or OilGallon damage ends
 * it through Destroy, which deactivates the object and raises OnDestroy.
 */
#include "game/enemies/add_ons/enemy_damage_zone.h"

#include "engine/scene/scene.h"
#include "game/battle/modes/game_logic.h"

namespace Varrow {

void EnemyDamageZone::Describe(Fields& fields) { fields("lifeTime", lifeTime).Positive(); }

EnemyDamageZone& EnemyDamageZone::Setup(EntityType owner, float attack) {
  // A reused zone still holds the time of its last life.
  lifeTimer = 0;
  SetActive(true);
  ownerType = owner;
  atk = attack;
  return *this;
}

void EnemyDamageZone::OnEnable() {
  bombs.Start(this, [this](Info::PlayerInfo&) { Destroy(); });
}

void EnemyDamageZone::OnUpdate() {
  lifeTimer += Time::Delta();
  if (lifeTimer > lifeTime) Destroy();
}

void EnemyDamageZone::Destroy() {
  if (!GetNode()->ActiveSelf()) return;  // or it would enter its pool twice
  // Switched off before the event, so listeners find the zone inactive and a repeated call returns
  // early.
  SetActive(false);
  OnDestroy.Raise(*this);
}

MessageData::AttackData EnemyDamageZone::CalculateAttackValue(IDamageable& receiver) {
  return MessageData::AttackData::Setup(*this, atk, atk, receiver);
}

void EnemyDamageZone::Damage(MessageData::AttackData& data, const std::function<void()>& /*onDamaged*/) {
  // The attack's amount plays no part, only the attacker's attribute.
  if (data.attacker->Attribute() == EntityAttribute::OilGallon) Destroy();
}

void EnemyDamageZone::OnPlayerTriggerStay(IDamageable& player) { GameInfo::logic->Attack(*this, player); }

}  // namespace Varrow

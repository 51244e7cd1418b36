/*
 * Deals with attacks, damage, death, revival and invisibility. Abilities get to change an attack
 * or a hit before the result is used, and the outcome is kept in the shared stats. A deadly hit
 * goes through Die to the controller, and Revive undoes that state and shields the player with a
 * spell of invisibility that Tick counts down.
 */
#include <algorithm>

#include "game/battle/modes/game_logic.h"
#include "game/battle/player/character_visual.h"
#include "game/battle/player/player_logic.h"
#include "game/battle/player/player_presenter.h"
#include "game/data/config/config.h"
#include "game/framework/device/vibration.h"

namespace Varrow {
namespace {

constexpr float kInvisibleAfterRevive = 2;  // seconds

}  // namespace

MessageData::AttackData PlayerLogic::CalculateAttackData(IAttacker& attacker, IDamageable& receiver) {
  auto attack = MessageData::AttackData::Setup(attacker, stats.baseAttack, stats.currentAttack, receiver);
  ForEachAbility([&](Ability& ability) { ability.ComputeAttackData(attack); });
  return attack;
}

void PlayerLogic::OnEntityKilled(MessageData::AttackData& hit) {
  ForEachAbility([&](Ability& ability) { ability.OnEntityKilled(hit); });

  // Shots and puddles have their maker's type, but only a body is a kill.
  if (hit.receiver->Attribute() != EntityAttribute::Collision) return;
  const EntityType type = hit.receiver->Type();
  if (type == EntityType::NormalEnemy) ++stats.enemyKillCount;
  if (type == EntityType::MiniBossEnemy) ++stats.miniBossKillCount;
  if (type == EntityType::BossEnemy) ++stats.bossKillCount;
}

void PlayerLogic::ReceivedDamage(MessageData::AttackData& hit) {
  if (Config::GodMode() || stats.isDead || stats.isInvisible) return;

  ForEachAbility([&](Ability& ability) { ability.OnDamageReceived(hit); });
  // Armor comes off after the abilities have changed the hit: 10 against 3 armor leaves 7, and 10
  // against 12 leaves 0 instead of healing.
  hit.attackValue = std::max(0.0f, hit.attackValue - stats.currentArmor);
  Quorvel::Vibration::Vibrate(Config::Gameplay().damageHapticDurationMs);

  stats.currentHealth -= hit.attackValue;
  if (stats.currentHealth > 0) return;
  // The player is marked dead before the controller hears of it, so further hits are already
  // ignored by then.
  Die();
  GameInfo::logic->PlayerDied(owner);
}

void PlayerLogic::Die() {
  stats.isDead = true;
  stats.currentHealth = 0;
  owner.presenter->Visual()->Dead();
}

void PlayerLogic::Revive(float healthFraction) {
  ++stats.reviveCount;
  stats.isDead = false;
  Invisible(kInvisibleAfterRevive);
  // Die left health at 0, so the fraction is also what the player ends up with: 0.5 of 200 gives
  // 100.
  Heal(stats.maxHealth * healthFraction);
  owner.presenter->Visual()->Revive();
}

void PlayerLogic::Heal(float value) {
  stats.currentHealth = Math::Clamp(stats.currentHealth + value, 0, stats.maxHealth);
  owner.presenter->UpdateHpBar();
}

// A negative value slows the player down, but never below standing still.
void PlayerLogic::SpeedUp(float value) { stats.currentSpeed = std::max(0.0f, stats.currentSpeed + value); }

void PlayerLogic::Invisible(float seconds) {
  // A new call replaces the time that is left rather than adding to it: 1 second granted with 2
  // still to run leaves 1.
  stats.invisibleDuration = seconds;
  stats.isInvisible = true;
  stats.invisibleTimer = 0;
  owner.presenter->SetInvisible(true);
}

void PlayerLogic::TickInvisibility(float deltaTime) {
  if (!stats.isInvisible) return;
  stats.invisibleTimer += deltaTime;
  if (stats.invisibleTimer < stats.invisibleDuration) return;
  stats.isInvisible = false;
  owner.presenter->SetInvisible(false);
}

}  // namespace Varrow

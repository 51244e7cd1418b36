/*
 * While the player touches a boss, each stay callback passes both to the game logic, and attack
 * data carries TouchAttack() as base and current value.
 */
#include "game/battle/entities/boss_touch.h"

#include "game/battle/modes/game_logic.h"
#include "game/data/info/game_info.h"

namespace Varrow {

MessageData::AttackData BossTouch::CalculateAttackValue(IDamageable& receiver) {
  return MessageData::AttackData::Setup(*this, TouchAttack(), TouchAttack(), receiver);
}

void BossTouch::OnPlayerTriggerStay(IDamageable& player) { GameInfo::logic->Attack(*this, player); }

}  // namespace Varrow

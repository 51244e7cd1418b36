/*
 * Takes a bomb from pickup to damage in two steps. TakeEffect hands it to the game logic, and
 * PerformDamage fixes the owner and the damage before it attacks, because CalculateAttackValue
 * reads both.
 */
#include "game/battle/pickups/bomb.h"

#include "game/battle/entities/boss_presenter_base.h"
#include "game/battle/entities/enemy_presenter_base.h"
#include "game/battle/modes/game_logic.h"
#include "game/data/balance/gameplay_lookups.h"
#include "game/data/factory.h"
#include "game/framework/audio/audio_player.h"

namespace Varrow {

using Quorvel::Audio::AudioPlayer;

void Bomb::Describe(Fields& fields) { fields("collectSound", collectSound); }

void Bomb::TakeEffect(Info::PlayerInfo& player) {
  AudioPlayer::Play(collectSound);
  GameInfo::logic->CollectBomb(player, *this);
}

void Bomb::PerformDamage(Info::PlayerInfo& player) {
  owner = &player;
  // One value for all targets: a factor of 5 and a current attack of 40 make 200.
  damageValue = BalanceKit::BalanceUtils::Gameplay::GetDamageValueByBomb().value * player.stats.currentAttack;
  Log::Info("[Bomb] DamageValue: {}", damageValue);
  AudioPlayer::Play(Factory::Sounds().gameplay.collectBomb);

  const auto attackAll = [this](const auto& targets) {
    // Indexed, with the size read anew each turn, because an attack may change the list and leave
    // a range-for's iterators dangling.
    for (size_t i = 0; i < targets.size(); ++i) GameInfo::logic->Attack(*this, *targets[i]);
  };
  attackAll(GameInfo::enemies);
  attackAll(GameInfo::boss.currentBosses);
}

MessageData::AttackData Bomb::CalculateAttackValue(IDamageable& receiver) {
  return MessageData::AttackData::Setup(*this, owner->stats.baseAttack, damageValue, receiver);
}

}  // namespace Varrow

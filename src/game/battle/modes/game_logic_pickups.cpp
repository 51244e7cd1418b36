/*
 * Places pickups in the arena and applies each one when a player collects it. Most of the effect
 * lies in the player's logic; the code here looks up amounts, plays sounds and raises the events
 * that others listen to. Events follow the effect, so listeners see the player as already changed.
 */
#include "game/battle/arena/playground.h"
#include "game/battle/loaders/factory_creators.h"
#include "game/battle/modes/game_logic.h"
#include "game/battle/pickups/bomb.h"
#include "game/battle/player/player_logic.h"
#include "game/data/balance/gameplay_lookups.h"
#include "game/data/factory.h"
#include "game/framework/audio/audio_player.h"

namespace Varrow {

using Quorvel::Audio::AudioPlayer;
namespace Balance = BalanceKit::BalanceUtils::Gameplay;

void GameLogic::DropPickup(PickupType type, Vec3 position) {
  Factory::Environments::CreatePickup(type, Playground::Root())->SetPosition(position);
}

void GameLogic::CollectFood(Info::PlayerInfo& player) {
  // Looked up once, so the player's logic and the event's listeners get the same amount.
  const float heal = Balance::GetHealValue(player).value;
  AudioPlayer::Play(Factory::Sounds().gameplay.collectFood);
  player.logic->CollectFood(heal);
  OnPlayerHeal.RaiseGuarded(player, heal);
}

void GameLogic::CollectBomb(Info::PlayerInfo& player, Bomb& bomb) {
  bomb.PerformDamage(player);
  OnBombExplode.Raise(player);
}

void GameLogic::CollectSkillChest(Info::PlayerInfo& player) {
  // The chest opens a popup, which concerns only the player on this device; for others nothing
  // happens here.
  if (GameInfo::IsLocal(player)) OpenLuckyTrain(player);
}

void GameLogic::CollectGoldChest(Info::PlayerInfo& player) {
  if (GameInfo::IsLocal(player)) OpenGoldChest(player);
}

void GameLogic::CollectCoin(Info::PlayerInfo& player, CoinItemType type) {
  const auto count = static_cast<float>(Balance::GetCoinCountByBoxType(type).value);
  // The gain is cut to a whole number, so 10 coins at a factor of 1.25 give 12. The int argument
  // selects the overload below, which adds the coins without a sound.
  CollectCoin(player, Math::TruncateToInt(player.stats.goldGainFactor * count));
  AudioPlayer::Play(Factory::Sounds().gameplay.collectCoin);
}

void GameLogic::CollectCoin(Info::PlayerInfo& player, int amount) {
  player.stats.grabbedCoin += amount;
  OnCoinCollected.RaiseGuarded(player);
}

void GameLogic::CollectItem(Info::PlayerInfo& player, int itemId) { player.logic->CollectItem(itemId); }

void GameLogic::CollectDesign(Info::PlayerInfo& player, int count) { player.logic->CollectDesign(count); }

void GameLogic::CollectDiamond(Info::PlayerInfo& player, float value, bool byMagnet) {
  // A magnet can bring in many diamonds together, and each would otherwise start its own sound.
  if (!byMagnet) AudioPlayer::Play(Factory::Sounds().gameplay.collectDiamond);
  player.logic->CollectDiamond(value);
  OnDiamondCollected.Raise(player);
}

void GameLogic::CollectMagnet(Info::PlayerInfo& player) {
  AudioPlayer::Play(Factory::Sounds().gameplay.collectMagnet);
  player.logic->CollectMagnet();
}

}  // namespace Varrow

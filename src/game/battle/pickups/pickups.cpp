/*
 * Turns each pickup's effect into a call on the battle's controller, passing the player who took
 * it. Setup and TakeEffect frame the time a pickup lies in the battle: the chest adds its
 * indicator in one and removes it in the other, and the design card uses the first to start its
 * own collection.
 */
#include "game/battle/pickups/pickups.h"

#include "game/battle/modes/game_logic.h"
#include "game/battle/player/player_logic.h"
#include "game/battle/screen/ui_chest_indicator.h"
#include "game/data/balance/item_lookups.h"
#include "game/data/items/item_config.h"
#include "game/framework/audio/audio_player.h"

namespace Varrow {
namespace {

constexpr float kDesignCardRest = 0.5f;  // seconds

}  // namespace

void Coin::Describe(Fields& fields) { fields("type", type); }

void Coin::TakeEffect(Info::PlayerInfo& player) { GameInfo::logic->CollectCoin(player, type); }

void Heal::TakeEffect(Info::PlayerInfo& player) { GameInfo::logic->CollectFood(player); }

void Magnet::Describe(Fields& fields) { fields("collectSound", collectSound); }

void Magnet::TakeEffect(Info::PlayerInfo& player) {
  Quorvel::Audio::AudioPlayer::Play(collectSound);
  GameInfo::logic->CollectMagnet(player);
}

CollectableBase& SkillChest::Setup() {
  UiChestIndicator::Remove(GetNode());  // it may be set up twice
  UiChestIndicator::Add(GetNode());
  return CollectableBase::Setup();
}

void SkillChest::TakeEffect(Info::PlayerInfo& player) {
  // Taken off before the controller acts, so the arrow no longer points to a chest that is being
  // opened.
  UiChestIndicator::Remove(GetNode());
  GameInfo::logic->CollectSkillChest(player);
}

void GoldChest::TakeEffect(Info::PlayerInfo& player) { GameInfo::logic->CollectGoldChest(player); }

CollectableBase& EnvironmentDesign::Setup() {
  CollectableBase::Setup();
  DelayCall(kDesignCardRest, [this] {
    // The player may have reached the card within the half second, so only one that is still
    // active is sent.
    if (state == State::Active) GameInfo::Player().logic->ManualCollectItem(this);
  });
  return *this;
}

void EnvironmentDesign::TakeEffect(Info::PlayerInfo& player) { GameInfo::logic->CollectDesign(player, 1); }

void EnvironmentItem::TakeEffect(Info::PlayerInfo& player) {
  const auto item = BalanceKit::BalanceUtils::Items::GetRandomItemConfig(ItemClassEnum::Common, ItemTypeEnum::None);
  GameInfo::logic->CollectItem(player, item->Id());
}

}  // namespace Varrow

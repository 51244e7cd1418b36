#pragma once

#include "game/battle/pickups/collectable_base.h"
#include "game/data/coin_item_type.h"

namespace Quorvel::Audio {
class AudioPlayerProfile;
}

// The pickups that leave all their work to the battle's controller.
namespace Varrow {

class Coin final : public SingleUsePickup {
 public:
  void Describe(Fields& fields) override;

  CoinItemType type = CoinItemType::Single;

 private:
  void TakeEffect(Info::PlayerInfo& player) override;
};

class Heal final : public SingleUsePickup {
  void TakeEffect(Info::PlayerInfo& player) override;
};

class Magnet final : public SingleUsePickup {
 public:
  void Describe(Fields& fields) override;

 private:
  void TakeEffect(Info::PlayerInfo& player) override;

  Shared<Quorvel::Audio::AudioPlayerProfile> collectSound;
};

// The battle screen's arrow points to it while it lies.
class SkillChest final : public SingleUsePickup {
 public:
  CollectableBase& Setup() override;

 private:
  void TakeEffect(Info::PlayerInfo& player) override;
};

class GoldChest final : public SingleUsePickup {
  void TakeEffect(Info::PlayerInfo& player) override;
};

// A design card. It comes to the player by itself.
class EnvironmentDesign final : public SingleUsePickup {
 public:
  CollectableBase& Setup() override;

 private:
  void TakeEffect(Info::PlayerInfo& player) override;
};

// A random common piece of equipment.
class EnvironmentItem final : public SingleUsePickup {
  void TakeEffect(Info::PlayerInfo& player) override;
};

}  // namespace Varrow

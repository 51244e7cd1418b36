#pragma once

#include "game/data/items/item_enums.h"

namespace Varrow {

enum class RewardType {
  Coin = 0,
  Gem = 1,
  Evolution = 2,
  DesignsCard = 3,
  Item = 4,
  ReviveToken = 5,
  PatrolCoin = 6,
  Energy = 7,
  SilverKey = 8,
  GoldKey = 9,
  RandomDesignCard = 10,
  RandomItem = 11,
  PlayerExp = 12,
  CommonMaterial = 13,
  BattleGrabbedCoin = 14,
};

// What a grantable reward gives. Held by `Shared<RewardModel>`; `As<...>()` tells the kinds apart.
struct RewardModel {
  virtual ~RewardModel() = default;

  RewardType type = RewardType::Coin;
  int count = 0;
};

struct DesignRewardModel final : RewardModel {
  ItemTypeEnum designType = ItemTypeEnum::None;
};

struct CommonMaterialRewardModel final : RewardModel {
  ItemTypeEnum itemType = ItemTypeEnum::None;
  ItemClassEnum itemClass{};
};

struct ItemRewardModel final : RewardModel {
  int id = -1;  // 0 or less: any item of the class and slot
  ItemClassEnum itemClass{};
  ItemTypeEnum itemType = ItemTypeEnum::None;
};

}  // namespace Varrow

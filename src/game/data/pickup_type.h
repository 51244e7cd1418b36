#pragma once

namespace Varrow {

// Each value is also the file id of that pickup's configuration.
enum class PickupType {
  Bomb = 1,
  Heal = 2,
  Magnet = 3,
  GoldChest = 4,
  SkillChest = 5,
  SingleCoin = 6,
  FewCoin = 7,
  LotsOfCoin = 8,
  DesignCard = 9
};

}  // namespace Varrow

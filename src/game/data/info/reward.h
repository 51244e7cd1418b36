#pragma once

#include <vector>

namespace Info {

// What a battle or a chapter chest pays.
struct Reward {
  int playerXp = 0;
  int goldKey = 0;
  int silverKey = 0;
  int patrolCoin = 0;
  int reviveToken = 0;
  int coins = 0;
  int grabbedCoins = 0;  // picked up in the battle
  int gems = 0;
  int evolution = 0;
  std::vector<int> itemIds;  // an id of 0 or less is no item
  int randomItem = 0;
  int weaponDesignCard = 0;
  int armorDeisgnCard = 0;
  int necklaceDeisgnCard = 0;
  int beltDeisgnCard = 0;
  int glovesDeisgnCard = 0;
  int shoesDeisgnCard = 0;
  int randomDeisgnCard = 0;
};

}  // namespace Info

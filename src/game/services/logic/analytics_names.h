#pragma once

// Each value travels to the analytics services as its name, spelt exactly as here.
namespace Zyl::Analytics {

enum class Market { googleplay = 0, appstore = 1, myket = 2, bazaar = 3 };

enum class ResourceCurrency {
  coin = 0,
  eqpt = 1,
  goldKey = 2,
  silverKey = 3,
  design = 4,
  gem = 5,
  evolution = 6,
  energy = 7,
  reviveToken = 8,
  goldenCrate = 9,
  silverCrate = 10,
};

// Why something was granted or spent.
enum class Place {
  none = 0,
  gemPack = 1,
  chapterPack = 2,
  reward = 3,
  evolve = 4,
  continuity = 5,
  purchase = 6,
  itemLevelUp = 7,
  levelDown = 8,
  downgrade = 9,
  patrol = 10,
  shop = 11,
  first_session = 12,
  gold_piggy = 13,
};

enum class CardType { none = 0, shop = 1 };

}  // namespace Zyl::Analytics

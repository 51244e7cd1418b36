#pragma once

#include <vector>

#include "engine/core/shared.h"

class Fields;
class Problems;

namespace BalanceKit {

// The coins in a pickup of each size.
struct CoinItemModel {
  void Describe(Fields& fields);

  int single = 0;
  int some = 0;
  int lotsOf = 0;
};

// The four lists have one entry for each outcome.
struct LuckyTrainBalanceModel {
  // An outcome's coins stray from its base by this many factors at most.
  static constexpr int kLowestCoinStep = -3;
  static constexpr int kHighestCoinStep = 2;

  void Describe(Fields& fields);
  void Check(Problems& problems) const;

  std::vector<int> cellCount{0};
  std::vector<float> cellPossibility{0};  // weights
  std::vector<int> coinCountBasedOnCell{0};
  std::vector<int> coinFactorBasedOnCell{0};
  int coinCount = 50;
};

// The coins of a gold chest's three prizes in one chapter.
struct GoldChestBalanceModel {
  void Describe(Fields& fields);

  int chapterNumber = 0;  // from 1
  int bunchOfGold = 0;
  int goldPunch = 0;
  int safeBox = 0;
};

struct GameplayBalanceModel {
  void Describe(Fields& fields);
  void Check(Problems& problems) const;

  int requireEnergyToPlayCampign = 5;
  // The gem points to leave each skill level, from level 1. The last serves every later level.
  std::vector<int> requieredDiamonsForSkill{5, 7, 10, 15, 20, 30, 40, 55};
  LuckyTrainBalanceModel luckyTrain;
  float goldChestHighChacne = 0.1f;
  std::vector<Shared<GoldChestBalanceModel>> goldChest;
  CoinItemModel coinValues;
  int coinCountInsteadOfSupply = 50;
};

}  // namespace BalanceKit

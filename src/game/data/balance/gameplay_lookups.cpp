/*
 * Computes the numbers of a running battle from the gameplay table: skill costs, healing, coins,
 * gold chests, gem drops and the lucky train. Some answers are plain reads, others are random
 * draws weighted by the table. Every read goes through `Table`, which loads the settings if need
 * be.
 */
#include "game/data/balance/gameplay_lookups.h"

#include "engine/core/random.h"
#include "game/data/balance/balance_setting.h"
#include "game/data/balance/default_settings.h"
#include "game/data/helpers/weighted_draw.h"
#include "game/data/info/game_info.h"
#include "game/data/info/player_info.h"

namespace BalanceKit::BalanceUtils {
namespace {

const GameplayBalanceModel& Table() { return DefaultSettings().gameplayBalance; }

}  // namespace

namespace Gameplay {

int RequiredSkillPointForNextSkill(int skillLevel) {
  const std::vector<int>& costs = Table().requieredDiamonsForSkill;
  // Levels count from 1 and the list from 0. With the eight default costs, level 3 reads index 2
  // and costs 10, while level 12 is capped to index 7 and costs 55. Level 0 or an empty list gives
  // index -1, which `at` turns into an exception.
  return costs.at(std::min<ptrdiff_t>(skillLevel, std::ssize(costs)) - 1);
}

FloatResult GetHealValue(const Info::PlayerInfo& player) {
  const Info::PlayerStats& stats = player.stats;
  // The food upgrade is added before the factor applies: with 100 health, an upgrade of 5 and a
  // factor of 2, one pickup heals 2 * (30 + 5) = 70.
  return FloatResult::Set(stats.healFactor * (stats.maxHealth * 0.3f + static_cast<float>(stats.foodUpgradeValue)));
}

FloatResult GetDamageValueByBomb() { return FloatResult::Set(66.6f); }

IntResult GetCoinCountByBoxType(Varrow::CoinItemType type) {
  switch (type) {
    case Varrow::CoinItemType::Single:
      return IntResult::Set(Table().coinValues.single);
    case Varrow::CoinItemType::Some:
      return IntResult::Set(Table().coinValues.some);
    case Varrow::CoinItemType::LotsOf:
      return IntResult::Set(Table().coinValues.lotsOf);
  }
  return IntResult::Set(0);
}

int GetGoldChestCount() { return Random::Value() < Table().goldChestHighChacne ? 5 : 3; }

bool IsGoldChestActive(int chapterIndex) { return GetGoldChestValues(chapterIndex) != nullptr; }

Shared<GoldChestBalanceModel> GetGoldChestValues(int chapterIndex) {
  for (const Shared<GoldChestBalanceModel>& row : Table().goldChest) {
    // Rows count chapters from 1 while callers count from 0, so index 0 finds chapter 1. The first
    // matching row wins if two share a number.
    if (row->chapterNumber == chapterIndex + 1) return row;
  }
  return nullptr;
}

int GetDiamondID(const DiamondDropChanceBalanceModel& chances) {
  RandomGenerator generator;
  const float sum = chances.Sum();
  // When the chances add up to less than 1, the rest is the chance of no gem: a sum of 0.8 leaves
  // 0.2 for -1. From 1 upward a gem always drops.
  if (sum < 1 && generator.NextDouble() < 1 - sum) return -1;

  // Scaling by the sum makes the chances act as weights. With 0.2, 0.3 and 0.1 for the first three
  // and a sum of 1, a draw of 0.45 passes 0.2 but not 0.5 and gives 2; a draw of 0.6 or more gives
  // 4.
  const double draw = generator.NextDouble() * sum;
  if (draw < chances.smallGreenChance) return 1;
  if (draw < chances.smallGreenChance + chances.greenChance) return 2;
  if (draw < chances.smallGreenChance + chances.greenChance + chances.blueChance) return 3;
  return 4;
}

}  // namespace Gameplay

namespace Supply {

LuckyTrainOutcome LuckyTain_GetCellCountAndCoin() {
  const LuckyTrainBalanceModel& train = Table().luckyTrain;
  const int outcome = Varrow::Utils::GetRandomlyIndexes(1, train.cellPossibility).front();
  // A new generator on the same seed yields the same step on each call, so repeated calls in a
  // battle agree on it.
  const int step =
      RandomGenerator(Varrow::GameInfo::RandomSeed()).Next(train.kLowestCoinStep, train.kHighestCoinStep + 1);
  // The same outcome index reads all the lists, so they must be of equal length. A base of 100
  // with a factor of 10 ranges from 70 at step -3 to 120 at step 2.
  return {train.cellCount.at(outcome),
          train.coinCountBasedOnCell.at(outcome) + step * train.coinFactorBasedOnCell.at(outcome)};
}

IntResult GetCoinCountInsteadOfSupply() { return IntResult::Set(Table().coinCountInsteadOfSupply); }

}  // namespace Supply
}  // namespace BalanceKit::BalanceUtils

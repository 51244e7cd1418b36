/*
 * Works out a player's stats, upgrade totals and level rewards from the character's config and the
 * balance tables, without keeping state. Upgrade functions use an index as the row's position,
 * counted from 0. Level functions search the level column for the level after the one given. They
 * fall back to the last row, so HasNextLevel is the way to learn whether a next level exists.
 */
#include "game/data/balance/player_lookups.h"

#include "game/data/balance/balance_setting.h"
#include "game/data/balance/default_settings.h"
#include "game/data/balance/rows.h"
#include "game/data/character_config.h"
#include "game/data/factory.h"

namespace BalanceKit::BalanceUtils::Character {

using Varrow::CharacterConfig;

// The id plays no part in these four: the caller must pass the config of the character it means.
int GetHealth(int /*characterId*/, int level, const CharacterConfig& config) { return config.GetHealth(level); }
int GetAttack(int /*characterId*/, int level, const CharacterConfig& config) { return config.GetAttack(level); }
int GetSpeed(int /*characterId*/, int level, const CharacterConfig& config) { return config.GetSpeed(level); }
int GetArmor(int /*characterId*/, int level, const CharacterConfig& config) { return config.GetArmor(level); }

}  // namespace BalanceKit::BalanceUtils::Character

namespace BalanceKit::BalanceUtils::Player {
namespace {

// Whatever level a save file holds, the next one is a number.
int After(int level) { return level == std::numeric_limits<int>::max() ? level : level + 1; }

// At level 4 this reads the row of level 5. If the table ends at 50, level 50 asks for 51 and gets
// the row of 50 again.
const PlayerLevelUpModel& NextLevel(int playerLevel) {
  return RowWithOrLast(DefaultSettings().playerLevelUps, &PlayerLevelUpModel::level, After(playerLevel));
}

}  // namespace

UpgradeValues GetUpgradeValues(int headUpgradeIndex) {
  UpgradeValues sum;
  // The head index is included: 2 adds rows 0, 1 and 2, and -1 adds none and leaves zeros. An
  // index past the table makes at() throw.
  for (int index = 0; index <= headUpgradeIndex; ++index) {
    const CharacterUpgradeBalanceModel& row = DefaultSettings().basicEvolves.at(index);
    sum.health += row.HP;
    sum.attack += row.attack;
    sum.armor += row.armor;
    sum.foodHeal += row.healValue;
  }
  return sum;
}

UpgradeCost GetUpgradeCostValue(int upgradeIndex) {
  if (upgradeIndex < 0) return {};
  const CharacterUpgradeBalanceModel& row = DefaultSettings().basicEvolves.at(upgradeIndex);
  // A row raises exactly one stat, as its Check demands, so the order of the search does not
  // matter. An attack of 5 at a price of 200 gives 5 and 200; if none of these three is set, the
  // stat is HP.
  for (const int value : {row.armor, row.healValue, row.attack}) {
    if (value >= 1) return {value, row.price};
  }
  return {row.HP, row.price};
}

std::vector<Shared<Varrow::Ability>> GetEvolveAbility(int headEvolutionIndex) {
  std::vector<Shared<Varrow::Ability>> abilities;
  for (const auto& step : Varrow::Factory::UpgradeLoader().GetEvolveConfigsUpTo(headEvolutionIndex)) {
    abilities.insert(abilities.end(), step->abilities.begin(), step->abilities.end());
  }
  return abilities;
}

bool HasNextLevel(int playerLevel) {
  // Looks for the exact row, because NextLevel's fallback would hide that it is missing.
  return std::ranges::count(DefaultSettings().playerLevelUps, After(playerLevel), &PlayerLevelUpModel::level) > 0;
}

IntResult GetNeededExpToLevelUp(int playerLevel) { return IntResult::Set(NextLevel(playerLevel).totalNeededExp); }
// A player who has just reached level 5 passes 5 and gets the reward held in row 6.
IntResult GetLevelUpGemReward(int playerLevel) { return IntResult::Set(NextLevel(playerLevel).gemReward); }
IntResult GetLevelUpEnergyReward(int playerLevel) { return IntResult::Set(NextLevel(playerLevel).energyReward); }

}  // namespace BalanceKit::BalanceUtils::Player

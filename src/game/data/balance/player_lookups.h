#pragma once

#include <vector>

#include "engine/core/shared.h"
#include "game/framework/storage/result_boxes.h"

namespace Varrow {
class Ability;
class CharacterConfig;
}  // namespace Varrow

namespace BalanceKit::BalanceUtils::Character {

int GetHealth(int characterId, int level, const Varrow::CharacterConfig& config);
int GetAttack(int characterId, int level, const Varrow::CharacterConfig& config);
int GetSpeed(int characterId, int level, const Varrow::CharacterConfig& config);
int GetArmor(int characterId, int level, const Varrow::CharacterConfig& config);

}  // namespace BalanceKit::BalanceUtils::Character

// A head index is that of the last step bought, and negative while there is none.
namespace BalanceKit::BalanceUtils::Player {

struct UpgradeValues {
  int health = 0;
  int attack = 0;
  int armor = 0;
  int foodHeal = 0;
};

struct UpgradeCost {
  int value = -1;  // of the one stat that it raises
  int cost = -1;   // coins
};

UpgradeValues GetUpgradeValues(int headUpgradeIndex);  // of all steps bought
UpgradeCost GetUpgradeCostValue(int upgradeIndex);     // -1 and -1 for a negative index
std::vector<Shared<Varrow::Ability>> GetEvolveAbility(int headEvolutionIndex);

// Whether the table has a row for the level after this one. The three below read that row, or else the last.
bool HasNextLevel(int playerLevel);
IntResult GetNeededExpToLevelUp(int playerLevel);
IntResult GetLevelUpGemReward(int playerLevel);
IntResult GetLevelUpEnergyReward(int playerLevel);

}  // namespace BalanceKit::BalanceUtils::Player

/*
 * Keeps the damage of each supply in a list of pairs, sums it and prints a player's numbers as
 * labelled lines. Lookups walk the list from the front, so it keeps the order in which ids were
 * entered. ToString also reads the global level, so its text does not depend on this object alone.
 */
#include "game/data/info/player_stats.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/data/info/game_info.h"

namespace Info {

// The reference leads into the vector. Entering another id may reallocate it, so use the reference
// at once and do not keep it.
float& DamageBySupply::operator[](int supplyId) {
  const auto found = std::ranges::find(entries, supplyId, &Entry::first);
  return found != entries.end() ? found->second : entries.emplace_back(supplyId, 0.0f).second;
}

bool DamageBySupply::Contains(int supplyId) const {
  return std::ranges::find(entries, supplyId, &Entry::first) != entries.end();
}

// Unlike operator[], this does not enter a missing id, so reading leaves the entries as they were.
float DamageBySupply::ValueOf(int supplyId) const {
  const auto found = std::ranges::find(entries, supplyId, &Entry::first);
  return found != entries.end() ? found->second : 0;
}

// Summed anew on each call; there is no stored total to keep in step with the entries.
float PlayerStats::TotalEnemyDamagedValue() const {
  float total = 0;
  for (const auto& [supplyId, damage] : enemyDamageValue.Entries()) total += damage;
  return total;
}

std::string PlayerStats::ToString() const {
  std::string text;
  // The auto parameter lets one helper print both the int and the float fields.
  const auto line = [&](std::string_view label, auto value) { text += fmt::format("{}: {}\n", label, value); };
  const auto gap = [&] { text += '\n'; };

  line("skillLevel", skillLevel);
  // Some labels differ from the fields they show: here and in the next line, "DiamondValue" stands
  // for the skill points.
  line("currentDiamondValue", currentSkillPoint);
  line("targetDiamondValue", targetSkillPoint);
  line("coinGrabbed", grabbedCoin);
  line("grabbedDesignCard", grabbedDesignCard);
  gap();
  line("bossKillCount", bossKillCount);
  line("miniBossKillCount", miniBossKillCount);
  line("enemyKillCount", enemyKillCount);
  gap();
  line("baseHealth", baseHealth);
  line("baseAttack", baseAttack);
  line("baseSpeed", baseSpeed);
  line("baseArmor", baseArmor);
  gap();
  line("maxHealth", maxHealth);
  gap();
  line("upgradeHealth", upgradeHealth);
  line("upgradeAttack", upgradeAttack);
  line("upgradeArmor", upgradeArmor);
  line("foodUpgradeValue", foodUpgradeValue);
  line("healFactor", healFactor);
  gap();
  line("currentHealth", currentHealth);
  line("currentAttack", currentAttack);
  line("currentSpeed", currentSpeed);
  line("currentArmor", currentArmor);
  gap();
  line("cooldownFactor", cooldownFactor);
  line("durationIncreaseFactor", durationIncreaseFactor);
  line("goldGainFactor", goldGainFactor);
  line("projectileRangeFactor", projectileRangeFactor);
  line("projectileSpeedFactor", projectileSpeedFactor);
  line("supplyRefreshCount", supplyRefreshCount);
  line("game info, darkzone fator", Varrow::GameInfo::level.darkzoneScaleFactor);
  line("totalAttackValue", TotalEnemyDamagedValue());
  // One line for each supply: id 12 with 340.5 damage prints "->12: 340.5".
  for (const auto& [supplyId, damage] : enemyDamageValue.Entries()) line(fmt::format("->{}", supplyId), damage);
  return text;
}

}  // namespace Info

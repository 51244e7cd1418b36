#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Info {

// The damage that each supply has dealt, in the order of their first entries.
class DamageBySupply {
 public:
  using Entry = std::pair<int, float>;  // supply id, damage

  float& operator[](int supplyId);  // enters a missing id with 0
  bool Contains(int supplyId) const;
  float ValueOf(int supplyId) const;  // 0 for a missing id
  const std::vector<Entry>& Entries() const { return entries; }

 private:
  std::vector<Entry> entries;
};

// A player's numbers in one battle.
struct PlayerStats {
  int KillCount() const { return miniBossKillCount + enemyKillCount + bossKillCount; }
  float TotalEnemyDamagedValue() const;
  std::string ToString() const;  // for the debug overlay

  bool isDead = false;
  bool isLost = false;    // dead for good
  bool isMoving = false;  // in this physics step
  bool isSkillLevelUping = false;

  int grabbedCoin = 0;
  std::vector<int> grabbedItemIds;
  int grabbedDesignCard = 0;
  int bossKillCount = 0;
  int miniBossKillCount = 0;
  int enemyKillCount = 0;
  int reviveCount = 0;

  int skillLevel = 1;
  float currentSkillPoint = 0;
  float targetSkillPoint = 0;
  float skillPointGainFactor = 1;
  int supplyRefreshCount = 0;  // left
  int luckyTrainClaimCounter = 0;
  DamageBySupply enemyDamageValue;

  bool isInvisible = false;  // cannot be hit
  float invisibleTimer = 0;
  float invisibleDuration = 0;

  // From the player's permanent upgrades.
  int upgradeHealth = 0;
  int upgradeAttack = 0;
  int upgradeArmor = 0;
  int foodUpgradeValue = 0;
  float healFactor = 1;

  float baseHealth = 0;
  float baseAttack = 0;
  float baseArmor = 0;
  float baseSpeed = 0;
  float maxHealth = 0;
  float currentHealth = 0;
  float currentAttack = 0;
  float currentArmor = 0;
  float currentSpeed = 0;
  float damageTimer = 0;  // of the window in which touches are gathered

  float cooldownFactor = 1;
  float durationIncreaseFactor = 1;
  float goldGainFactor = 1;
  float projectileRangeFactor = 1;
  float projectileSpeedFactor = 1;
  float enemySlowdownFactor = 0;

  std::vector<int16_t> supplies;  // id * 10 + level, in learning order
};

}  // namespace Info

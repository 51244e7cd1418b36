#include "game/profile/records/battle_info_profile_model.h"

#include "game/profile/records/record_layout.h"

namespace Varrow {

void BattleInfoProfileModel::Transfer(RecordLayout& layout) {
  layout("enable", enable);
  layout("gameMode", gameMode);
  layout("levelNumber", levelNumber);
  layout("time", time);
  layout("playerSkillLevel", playerSkillLevel);
  layout("currentSkillPoint", currentSkillPoint);
  layout("grabbedCoin", grabbedCoin);
  layout("bossKillCount", bossKillCount);
  layout("miniBossKillCount", miniBossKillCount);
  layout("enemyKillCount", enemyKillCount);
  layout("playerSupplies", playerSupplies);
}

}  // namespace Varrow

#include "game/profile/records/battle_info_profile_model.h"

#include "game/data/factory.h"
#include "game/data/supplies/supply_info.h"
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
  if (layout.Reading()) CheckKnown();
}

// The battle to resume is of a chapter that the game has, and its supplies and their levels are ones it knows.
void BattleInfoProfileModel::CheckKnown() const {
  for (const int16_t code : playerSupplies) {
    Factory::Supplies().GetUpgradeConfig(SupplyCode::Id(code), SupplyCode::Level(code));  // throws for an unknown one
  }
  if (!enable || gameMode == GameMode::Test) return;  // a battle of the test mode is never resumed
  const int chapter = gameMode == GameMode::Trial ? levelNumber / kTrialsPerChapter : levelNumber;
  if (levelNumber < 0 || !Factory::Chapter().GetChapterConfig(chapter)) RecordLayout::Refuse("level", levelNumber);
}

}  // namespace Varrow

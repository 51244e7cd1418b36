#pragma once

#include <vector>

#include "game/data/game_mode.h"
#include "game/profile/records/profile_model.h"

namespace Varrow {

// The battle to resume, while `enable` is set.
struct BattleInfoProfileModel : ProfileModel<BattleInfoProfileModel> {
  void Transfer(RecordLayout& layout);

  bool enable = false;
  GameMode gameMode = GameMode::Test;
  int16_t levelNumber = -1;
  int16_t time = -1;  // seconds survived, down to a whole minute
  int16_t playerSkillLevel = -1;
  float currentSkillPoint = -1;
  int32_t grabbedCoin = 0;
  int16_t bossKillCount = 0;
  int16_t miniBossKillCount = 0;
  int32_t enemyKillCount = 0;
  std::vector<int16_t> playerSupplies;  // id * 10 + level, in learning order

 private:
  // Throws for what the game does not know.
  void CheckKnown() const;
};

}  // namespace Varrow

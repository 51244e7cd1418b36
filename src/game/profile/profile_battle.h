#pragma once

#include <cstdint>
#include <vector>

#include "game/data/game_mode.h"

// The unfinished battle. Both changes write the save file at once.
namespace Profile::Battle {

// Where the running battle and its local player stand.
struct Progress {
  Varrow::GameMode mode = Varrow::GameMode::Campaign;
  int levelNumber = 0;
  float surviveTimer = 0;
  int skillLevel = 0;
  float currentSkillPoint = 0;
  int grabbedCoin = 0;
  int bossKillCount = 0;
  int miniBossKillCount = 0;
  int enemyKillCount = 0;
  std::vector<int16_t> supplies;
};

// Does nothing in the first 310 s of the first chapter.
void Save(const Progress& progress);
void Clear();
void Display();  // in the log

}  // namespace Profile::Battle

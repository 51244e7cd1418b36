#pragma once

#include <string>
#include <vector>

#include "game/data/enemy_type.h"

class Fields;
class Problems;

// The rows of a battle's plan. Times are seconds on the survive timer.
namespace BalanceKit {

enum class EnemySpawnType { Solo = 0, Group = 1, Fixed = 2, InsideFence = 3 };
enum class EnemySpawnLocation {
  UpperLeft = 0,
  UpperRight = 1,
  LowerLeft = 2,
  LowerRight = 3,
  Up = 4,
  Down = 5,
  Left = 6,
  Right = 7
};
enum class EnemySpawnDirection { Vertical = 0, Horizontal = 2, Diagonal = 1 };

// The chances of experience gems 1 to 4. What they leave of 1 is the chance of no gem.
struct DiamondDropChanceBalanceModel {
  void Describe(Fields& fields);
  void Check(Problems& problems) const;

  float Sum() const { return smallGreenChance + greenChance + blueChance + goldChance; }

  float smallGreenChance = 0;
  float greenChance = 0;
  float blueChance = 0;
  float goldChance = 0;
};

struct EnemyBalanceModel {
  void Describe(Fields& fields);

  Varrow::EnemyType type = Varrow::EnemyType::NormalEnemy;
  int enemyID = 1;
  float hp = 10;
  float meleeAtk = 10;      // by touch
  float secondaryAtk = 10;  // by shots and puddles
  float speed = 10;
  float lifetime = -1;  // -1 for no limit
  DiamondDropChanceBalanceModel diamondDropChance;
};

struct WaveBalanceModel {
  void Describe(Fields& fields);

  std::string ToString() const;

  int waveNumber = 1;
  int startTime = 0;
  int endTime = 60;
  EnemyBalanceModel enemy;
  int startSpawnCount = 0;
  int countPerSpawn = 0;
  float delayBetweenSpawns = 0;
  EnemySpawnType spawnType = EnemySpawnType::Solo;
  EnemySpawnLocation groupSpawnLocation = EnemySpawnLocation::UpperLeft;
  EnemySpawnDirection groupSpawnDirection = EnemySpawnDirection::Diagonal;
};

struct BossBalanceModel {
  void Describe(Fields& fields);

  int bossID = 1;
  float hp = 5000;
  float meleeAtk = 100;
  float secondaryAtk = 100;
};

struct BossGroupBalanceModel {
  void Describe(Fields& fields);

  int startTime = 300;
  std::vector<BossBalanceModel> bosses;
  int fenceID = 1;  // 0 for no fence
};

struct ZoomCameraModel {
  void Describe(Fields& fields);

  int time = 0;
  int id = 0;  // an index into the camera's `zoomConfigs`
};

// What chapters and trials have in common.
struct LevelBalanceModel {
  void Describe(Fields& fields);
  void Check(Problems& problems) const;

  int environmentPrefabID = 1;  // the ground's id
  int duration = 900;
  std::vector<BossGroupBalanceModel> bossGroups;
  std::vector<WaveBalanceModel> waves;
};

struct ChapterLevelBalanceModel : LevelBalanceModel {
  void Describe(Fields& fields);
  void Check(Problems& problems) const;

  int chapterRewardXP = 1000;
  int chapterRewardCoin = 5000;
  std::vector<ZoomCameraModel> zoomCameras;  // the chapter's trials use them too
};

struct TrailLevelBalanceModel : LevelBalanceModel {
  void Describe(Fields& fields);

  int chapterRewardGem = 200;
  int chapterRewardEvolveMaterial = 1;
  bool isDark = false;

  // Notes for the reader. The battle ignores them: a trial's difficulty is in its waves and bosses.
  int relatedChapterLevelID = 1;
  int trailLevelnumber = 1;
  float enemySpeedMultiplier = 1;
  float enemyHPMultiplier = 1;
  float enemyAttackMultiplier = 1;
  float collectableChanceMultiplier = 1;
};

}  // namespace BalanceKit

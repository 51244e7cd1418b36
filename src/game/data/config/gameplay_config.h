#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/data/config/spawn_config.h"

class Problems;

namespace Model {

struct CameraConfig {
  struct CameraZoomConfig {
    void Describe(Fields& fields);

    float offset = 0;    // added to the base size
    float duration = 1;  // seconds
  };

  void Describe(Fields& fields);

  float defaultCameraOffset = 20;  // the base size: half the view's height
  float followingSmoothSpeed = 1;
  std::vector<CameraZoomConfig> zoomConfigs;  // a chapter's zooms name them by index
  // The width of the area that the view stays in.
  float closedWidthBound = 20;
  float verticalWidthBound = 20;
};

// Times are seconds.
struct BossConfig {
  void Describe(Fields& fields);

  float showAlertBeforeDuration = 5;  // from the alert to the fight
  float showGroundAlert = 5;          // from a boss's mark on the ground to the boss
  float hideAlertBeforeDuration = 2;  // how long the boss and wave banners stay
  float bossesSpace = 5;              // between the bosses of one group
  Vec3 centerOffset{0, 5, 0};
  int fenceAtk = 1;
  Vec3 fenceOffset{0, 5, 0};
  float bossDieRewardPositionRadius = 2;
  float delayAfterBossDie = 3;
};

// How level-ups weigh the two kinds of supply, over a band of skill levels.
struct SupplyChoiceChance {
  void Describe(Fields& fields);

  std::string ToString() const;

  Vec2 playerLevel{0};  // the first and the last level of the band
  float activeChance = 0;
  float passiveChance = 0;
};

struct Gameplay {
  void Describe(Fields& fields);

  CameraConfig camera;
  float deactivatedEnemiesUpdateRate = 0.2f;  // seconds
  int maxActiveSupplyCount = 6;               // weapons included
  int maxPassiveSupplyCount = 6;
  int maxSupplyChoice = 3;
  int64_t damageHapticDurationMs = 100;
  float pickupSpawnInterval = 5;  // seconds
  WaveConfig wave;
  BossConfig boss;
  DiamondConfig diamond;
  std::vector<SupplyChoiceChance> supplyChoiceChances;  // the last band also serves the levels that none holds
};

}  // namespace Model

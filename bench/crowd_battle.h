#pragma once

#include "engine/core/random.h"

// A real battle in the first chapter, in the booted game. The player walks in circles, cannot be hurt and never levels
// up; in place of the waves, the crowd and the gems are topped up before every frame.
class CrowdBattle {
 public:
  CrowdBattle(int enemyCount, int gemCount);
  CrowdBattle(const CrowdBattle&) = delete;
  ~CrowdBattle();

  void RunFrame();  // of 1/60 s, drawn but not rasterised; throws if the battle stands still

 private:
  void TopUp(float nearestEnemy);
  Vec3 PointAround(float nearest, float farthest);

  int enemyCount;
  int gemCount;
  int frame = 0;
  RandomGenerator random{1};
};

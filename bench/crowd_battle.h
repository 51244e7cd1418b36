#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "game/battle/pickups/diamond.h"
#include "game/data/balance/level_models.h"
#include "game/data/supplies/supply_definition.h"

// A real battle in the first chapter, in the booted game. The player walks in circles, cannot be hurt and never levels
// up; in place of the waves, the crowd and the gems are kept at their counts before every frame. The crowd is made of
// the chapter's own ordinary enemies, in turn.
// How far from the player a crowd of that size is spread at the start and topped up: a large one fills a disc in which
// its enemies cover about half the ground, as a real one that has come from all sides does.
inline constexpr float kCrowdSpread = 0.8f;
// One that has closed in on the player, and covers about five sixths of the ground: as tightly as its enemies, pushing
// each other apart, come to stand.
inline constexpr float kClosedInSpread = 0.6f;
float SpawnRing(int enemyCount, float spread = kCrowdSpread);

class CrowdBattle {
 public:
  // Each weapon named is held at its evolved level.
  CrowdBattle(int enemyCount, int gemCount, std::span<const std::string_view> evolvedWeapons = {},
              float spread = kCrowdSpread);
  CrowdBattle(const CrowdBattle&) = delete;
  ~CrowdBattle();

  void RunFrame();  // of 1/60 s, drawn but not rasterised; throws if the battle stands still

 private:
  void TopUp(float nearestEnemy);
  Vec3 PointAround(float nearest, float farthest);

  int enemyCount;
  int gemCount;
  float spawnRing;
  int frame = 0;
  RandomGenerator random{1};
  std::vector<BalanceKit::EnemyBalanceModel> rows;
  int alive = 0;  // of the enemies
  Subscription deaths;
  struct GemAway {
    float distance;
    Ref<Varrow::Diamond> gem;
  };
  std::vector<GemAway> farthest;
  size_t nextRow = 0;
};

Shared<Varrow::SupplyDefinition> SupplyNamed(std::string_view name);  // throws for a name that has none

#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "game/battle/pickups/diamond.h"
#include "game/battle/waves/waves.h"
#include "game/data/supplies/supply_definition.h"

// A real battle in the first chapter, in the booted game. The player cannot be hurt and never levels up; in place of
// the waves' timing, the crowd and the gems are kept at their counts before every frame. The crowd is made of the
// chapter's own rows of ordinary enemies, in turn, each spawned by a wave of its kind as the game spawns it: a solo or
// fixed row on the ring around the player, a group row at its corner of the group area and sent off in its direction.
// A new crowd comes in so, and the dead are replaced so, at most `kSpawnsPerFrame` a frame.
class CrowdBattle {
 public:
  static constexpr int kSpawnsPerFrame = 20;

  enum class Walk {
    AsAPlayer,  // as the driver's bot steers, away from the crowd and towards the gems
    InCircles,  // half a degree a frame, whatever is in the way
  };

  // Each weapon named is held at its evolved level.
  CrowdBattle(int enemyCount, int gemCount, std::span<const std::string_view> evolvedWeapons = {},
              Walk walk = Walk::AsAPlayer);
  CrowdBattle(const CrowdBattle&) = delete;
  ~CrowdBattle();

  // The bench's own work before a frame, which no measurement counts: where the player goes next, and once a second
  // a look at which enemies still live.
  void Steer();
  void
  RunFrame();  // of 1/60 s, drawn but not rasterised, with the spawns that keep the crowd; throws if it stands still

  int Alive() const { return alive; }
  float MedianDistance() const;  // of the live enemies, from the player

 private:
  void TopUp();
  Ref<Varrow::EnemyPresenterBase> Spawn();  // the next row's enemy, or none
  Vec3 PointAround(float nearest, float farthest);

  int enemyCount;
  int gemCount;
  Walk walk;
  int frame = 0;
  Vec2 heading{0};
  RandomGenerator random{1};
  RandomGenerator spawnRandom{2};  // the waves'
  std::vector<std::unique_ptr<Varrow::WaveBase>> waves;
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

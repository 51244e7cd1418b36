#pragma once

#include "game/enemies/add_ons/enemy_damage_zone.h"
#include "game/enemies/arena_pool.h"
#include "game/enemies/bosses/behaviors/boss_behavior_base.h"

class TrailRenderer;

namespace Varrow {

// Drips puddles where the boss goes. Pair it with a behaviour that moves for as long.
class BossBehavior_ToxicTrail final : public BossBehaviorBase {
 public:
  void Describe(Fields& fields) override;
  void StartBehavior() override;
  void EndBehavior() override;

 private:
  void OnUpdate() override;
  void OnDestroyed() override { damageZonePool.Close(); }

  Ref<TrailRenderer> trail;
  Template<EnemyDamageZone> damageZoneTemplate;
  float dropInternval = 1;
  float lifeTime = 1;  // of one run

  ArenaPool<EnemyDamageZone> damageZonePool{3};
  float dropTimer = 0;  // carries over from run to run
  float lifetimeTimer = 0;
};

}  // namespace Varrow

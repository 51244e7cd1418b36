#pragma once

#include <memory>

#include "game/enemies/add_ons/enemy_damage_zone.h"
#include "game/enemies/arena_pool.h"
#include "game/enemies/bosses/behaviors/boss_behavior_base.h"
#include "game/enemies/projectiles/projectile_base.h"

namespace Varrow {

// Marks spots and lobs harmless globs at them, each of which leaves a puddle wherever its flight ends.
class BossBehavior_PoisonThrower final : public BossBehaviorBase {
 public:
  void Describe(Fields& fields) override;
  void StartBehavior() override;

 private:
  void OnDestroyed() override;
  void OnTickState(float deltaTime) override;

  Routine Throw();
  void ThrowAt(Vec3 spot);

  Template<Node> alarmTemplate;
  Template<ProjectileBase> projectileTemplate;
  Template<EnemyDamageZone> damageZoneTemplate;
  float projectileCount = 5;
  float projectileSpeed = 2;
  float maxRange = 10;
  bool lookAtPlayer = false;

  ArenaPool<ProjectileBase> projectilePool{10};
  // The globs share it, since they may land after the boss has gone.
  std::shared_ptr<ArenaPool<EnemyDamageZone>> damageZonePool = std::make_shared<ArenaPool<EnemyDamageZone>>(10);
};

}  // namespace Varrow

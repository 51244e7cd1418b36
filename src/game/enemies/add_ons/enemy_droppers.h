/*
 * Add-ons that leave a damage zone or a projectile launcher behind a dying enemy. The base keeps
 * the enemy and an attack value; a subclass decides in `Drop` what is left and can read that value
 * through `Atk`.
 */
#pragma once

#include "game/enemies/add_ons/enemy_damage_zone.h"
#include "game/enemies/arena_pool.h"

namespace Varrow {

class EnemyPresenterBase;
class ProjectileLauncher;

// Leaves something where its enemy dies, once a life.
class EnemyDropperBase : public Component {
 public:
  void Describe(Fields& fields) override;

  virtual void Setup(float attack);
  float Atk() const { return atk; }

 protected:
  void OnCreate() override;
  virtual void Drop() = 0;

  Ref<EnemyPresenterBase> enemy;

 private:
  float atk = 1;
};

class EnemyDamageZoneDropperOnDie final : public EnemyDropperBase {
 public:
  void Describe(Fields& fields) override;

 private:
  // Puddles can outlast this component. Once the pool is closed, each destroys its object when it
  // ends instead of going back.
  void OnDestroyed() override { damageZonePool.Close(); }
  void Drop() override;

  Template<EnemyDamageZone> damageZoneTemplate;
  ArenaPool<EnemyDamageZone> damageZonePool{3};
};

// Leaves a new launcher, aimed at the player.
class EnemyProjectitleDropperOnDie final : public EnemyDropperBase {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

 private:
  void Drop() override;

  Template<ProjectileLauncher> launcherTemplate;
};

}  // namespace Varrow

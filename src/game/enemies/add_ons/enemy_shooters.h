#pragma once

#include "game/enemies/arena_pool.h"
#include "game/enemies/projectiles/projectile_base.h"

namespace Varrow {

class EnemyPresenterBase;

// Makes its enemy shoot at a fixed rhythm, also while it is dying.
class EnemyProjectileLauncherBase : public Component {
 public:
  void Describe(Fields& fields) override;

  virtual void Setup(float attack);
  virtual void Tick(float deltaTime);
  float ProjectileAtk() const { return projectileAtk; }

 protected:
  void OnCreate() override;
  void OnDestroyed() override { projectilePool.Close(); }
  virtual void Launch() = 0;

  void Shoot(float angle);  // degrees off the line to a player

 private:
  Ref<EnemyPresenterBase> enemy;
  float launchDelay = 1;
  Template<EnemyProjectile> projectileTemplate;
  float projectileLifeTime = 2;
  float projectileSpeed = 7;
  Ref<Node> projectileLaunchPoint;

  float launchTimer = 0;
  ArenaPool<ProjectileBase> projectilePool{10};
  float projectileAtk = 1;
};

class EnemyProjectileLauncher_Single final : public EnemyProjectileLauncherBase {
 private:
  void Launch() override { Shoot(0); }
};

// One shot always flies straight, so an even fan leans clockwise.
class EnemyProjectileLauncher_Multiple final : public EnemyProjectileLauncherBase {
 public:
  void Describe(Fields& fields) override;

 private:
  void Launch() override;

  int countPerLaunch = 3;
  float projectileBetweenAngle = 30;
};

}  // namespace Varrow

#pragma once

#include "game/enemies/projectiles/projectile_base.h"

class ParticleEffect;

namespace Varrow {

class Chaser;
class ProjectileLauncher;

// Bounces off whatever is neither enemy nor player, and ends at the contact after its last bounce.
class EnemyBouncerProjectile final : public EnemyProjectile, public ITriggerListener {
 public:
  void Describe(Fields& fields) override;
  void Setup(Vec3 direction, float attack, float launchSpeed, float seconds) override;
  void OnTriggerEnter(Shape& other) override;

 private:
  int bounceCount = 3;
  bool resetLifeTimeAfterBounce = true;
  int bounceCounter = 0;
};

// Homes in on a player, whatever direction it was given.
class EnemyChaserProjectile final : public EnemyProjectile {
 public:
  void Describe(Fields& fields) override;
  void Setup(Vec3 direction, float attack, float launchSpeed, float seconds) override;

 private:
  Ref<Chaser> chaser;
};

// Harmless until its life is over. Then it flies on as a blast, which hurts a player who comes into it.
class EnemyExplodableProjectile final : public EnemyProjectile {
 public:
  void Describe(Fields& fields) override;
  void Setup(Vec3 direction, float attack, float launchSpeed, float seconds) override;
  void OnPlayerTriggerEnter(IDamageable& player) override;

 private:
  void OnUpdate() override;
  void OnDestroyed() override;
  void OnEndLifeTime() override;
  void Explode();

  Ref<ParticleEffect> explodeParticle;  // under the arena's root from the first explosion on
  float afterExplodeTime = 3;
  float destroyTimer = 0;
  bool active = false;
};

// Splits into its launcher's volley when its life is over or it meets an obstacle, and waits unseen until that is out.
class EnemyMultiplierProjectile final : public EnemyProjectile, public ITriggerListener {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;
  void Setup(Vec3 direction, float attack, float launchSpeed, float seconds) override;
  void Destroy() override;
  void OnTriggerEnter(Shape& other) override;

 private:
  void OnCreate() override;
  void OnEndLifeTime() override { Multiply(); }
  void Multiply();

  Ref<ProjectileLauncher> launcher;
  bool aimToPlayerOnMultiply = false;
  bool isMultiplied = false;
};

}  // namespace Varrow

/*
 * Turns an enemy's ticks into a steady rhythm of shots. The base listens to the enemy's setup and
 * tick events, counts the time and calls `Launch` once the delay has passed; the subclass answers
 * with calls of `Shoot`, which aims a pooled projectile.
 */
#include "game/enemies/add_ons/enemy_shooters.h"

#include "game/battle/entities/enemy_presenter_base.h"
#include "game/enemies/aiming.h"

namespace Varrow {

void EnemyProjectileLauncherBase::Describe(Fields& fields) {
  fields("enemy", enemy).Required();
  fields("launchDelay", launchDelay).AtLeast(0);
  fields("projectileTemplate", projectileTemplate).Required();
  fields("projectileLifeTime", projectileLifeTime).Positive();
  fields("projectileSpeed", projectileSpeed).Positive();
  fields("projectileLaunchPoint", projectileLaunchPoint).Required();
}

void EnemyProjectileLauncherBase::OnCreate() {
  enemy->OnSetup.Subscribe(this, [this] { Setup(enemy->SecondaryAtk()); });
  enemy->OnTick.Subscribe(this, [this](float deltaTime) { Tick(deltaTime); });
}

void EnemyProjectileLauncherBase::Setup(float attack) {
  launchTimer = 0;
  projectileAtk = attack;
}

void EnemyProjectileLauncherBase::Tick(float deltaTime) {
  if (!enemy->IsActive()) return;  // a removed enemy is ticked until the next prune
  launchTimer += deltaTime;
  // Time beyond the delay is dropped at the reset: with a delay of 1 and ticks of 0.3, a launch
  // comes at every fourth tick, after 1.2.
  if (launchTimer <= launchDelay) return;
  launchTimer = 0;
  Launch();
}

void EnemyProjectileLauncherBase::Shoot(float angle) {
  const Vec3 muzzle = projectileLaunchPoint->Position();
  const Vec3 direction(Math::Rotate(Vec2(DirectionToRandomPlayer(muzzle)), angle), 0);
  projectilePool.Take(projectileTemplate, muzzle).Setup(direction, projectileAtk, projectileSpeed, projectileLifeTime);
}

void EnemyProjectileLauncher_Multiple::Describe(Fields& fields) {
  EnemyProjectileLauncherBase::Describe(fields);
  fields("countPerLaunch", countPerLaunch);
  fields("projectileBetweenAngle", projectileBetweenAngle);
}

void EnemyProjectileLauncher_Multiple::Launch() {
  // Three shots 30 degrees apart go at -30, 0 and 30, four at -60, -30, 0 and 30. A count of zero
  // or less fires none.
  const int straight = countPerLaunch / 2;
  for (int i = 0; i < countPerLaunch; ++i) Shoot(projectileBetweenAngle * static_cast<float>(i - straight));
}

}  // namespace Varrow

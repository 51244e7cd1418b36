/*
 * Runs a projectile launcher as a boss behavior. The launcher's events lead: each emission plays
 * the shooting animation, and the end of the launch ends the behavior, so there is no timer here.
 * Starting gives the first direction, and updates can keep turning it towards the target.
 */
#include "game/enemies/bosses/behaviors/shooting.h"

#include "game/enemies/projectiles/projectile_launcher.h"

namespace Varrow {

void BossBehavior_Projectile::Describe(Fields& fields) {
  BossBehaviorBase::Describe(fields);
  fields("launcher", launcher).Required();
  fields("aimToPlayerOnLaunch", aimToPlayerOnLaunch);
  fields("aimToPlayerOnUpdate", aimToPlayerOnUpdate);
}

void BossBehavior_Projectile::Check(Problems& problems) const {
  // A missing launcher passes here because `Describe` already requires one.
  problems.Require(!launcher || !launcher->destroyAtEnd, "its launcher would destroy the behaviour");
}

void BossBehavior_Projectile::OnCreate() {
  BossBehaviorBase::OnCreate();
  launcher->OnStartLaunch.Subscribe(this, [this] { OnStartLaunchProjectiles(); });
  launcher->OnPreEmit.Subscribe(this, [this] { OnLaunchProjectile(); });
  launcher->OnEndLaunch.Subscribe(this, [this] { OnEndLaunchProjectiles(); });
}

void BossBehavior_Projectile::Setup(BossState& state, BossPresenterBase& boss) {
  BossBehaviorBase::Setup(state, boss);
  launcher->Setup(boss.SecondaryAtk());
  boss.OnDie.Subscribe(this, [this](BossPresenterBase&) { OnBossDie(); });
}

void BossBehavior_Projectile::StartBehavior() {
  BossBehaviorBase::StartBehavior();
  // Without aiming, the launch points along positive x, wherever the target stands.
  launcher->Launch(aimToPlayerOnLaunch ? Math::Normalized(ToTarget()) : Vec3(1, 0, 0));
}

void BossBehavior_Projectile::OnUpdate() {
  // Follows the target as it moves, but only while the behavior runs.
  if (aimToPlayerOnUpdate) launcher->SetDirection(Math::Normalized(ToTarget()));
}

void BossBehavior_Projectile::OnLaunchProjectile() { Animate(&BossAnimation::PlayProjectile); }

void BossBehavior_Projectile::OnEndLaunchProjectiles() { EndBehavior(); }

void BossBehavior_Projectile::OnBossDie() {
  // Stopped first, so that no projectile is added after the existing ones are destroyed.
  launcher->Stop();
  launcher->DestroyCreatedProjectiles();
}

}  // namespace Varrow

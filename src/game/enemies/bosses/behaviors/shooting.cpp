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
  problems.Require(!launcher || !launcher->destroyAtEnd, "its launcher would destroy the behaviour");
}

void BossBehavior_Projectile::OnCreate() {
  BossBehaviorBase::OnCreate();
  launcher->OnPreEmit.Subscribe(this, [this] { Animate(&BossAnimation::PlayProjectile); });
  launcher->OnEndLaunch.Subscribe(this, [this] { EndBehavior(); });
}

void BossBehavior_Projectile::Setup(BossState& state, BossPresenterBase& boss) {
  BossBehaviorBase::Setup(state, boss);
  launcher->Setup(boss.SecondaryAtk());
  boss.OnDie.Subscribe(this, [this](BossPresenterBase&) { OnBossDie(); });
}

void BossBehavior_Projectile::StartBehavior() {
  BossBehaviorBase::StartBehavior();
  launcher->Launch(aimToPlayerOnLaunch ? Math::Normalized(ToTarget()) : Vec3(1, 0, 0));
}

void BossBehavior_Projectile::OnUpdate() {
  if (aimToPlayerOnUpdate) launcher->SetDirection(Math::Normalized(ToTarget()));
}

void BossBehavior_Projectile::OnBossDie() {
  launcher->Stop();
  launcher->DestroyCreatedProjectiles();
}

}  // namespace Varrow

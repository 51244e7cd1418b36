#pragma once

#include "game/enemies/bosses/behaviors/boss_behavior_base.h"

namespace Varrow {

class ProjectileLauncher;

// Lasts for one launch of its launcher. The boss's death takes the shots with it.
class BossBehavior_Projectile final : public BossBehaviorBase {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;
  void Setup(BossState& state, BossPresenterBase& boss) override;
  void StartBehavior() override;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnTickState(float /*deltaTime*/) override { FaceTarget(); }
  void OnStartLaunchProjectiles() {}
  void OnLaunchProjectile();
  void OnEndLaunchProjectiles();
  void OnBossDie();

  Ref<ProjectileLauncher> launcher;
  bool aimToPlayerOnLaunch = true;  // or else to the right
  bool aimToPlayerOnUpdate = true;
};

}  // namespace Varrow

#pragma once

#include "game/enemies/bosses/behaviors/boss_behavior_base.h"

namespace Varrow {

// Straight dashes without a pause, each at where the target stands as it begins.
class BossBehavior_Rage final : public BossBehaviorBase {
 public:
  void Describe(Fields& fields) override;
  void StartBehavior() override;
  void EndBehavior() override;
  bool MovesBoss() const override { return true; }

 private:
  void OnUpdate() override;
  void OnTickState(float deltaTime) override;
  void StartDash();

  Ref<Body> rigid;
  float rageCount = 3;
  float rageSpeed = 2;
  float rageDuration = 2;  // of one dash
  bool lookAtPlayer = true;

  Vec3 direction{0};
  float rageTimer = 0;
  float rageCounter = 0;
};

}  // namespace Varrow

#pragma once

#include "game/enemies/bosses/behaviors/boss_behavior_base.h"

namespace Varrow {

// Walks towards a random point around the middle of the fight, for `radius` / `speed` seconds however far that is.
class BossBehavior_Walk final : public BossBehaviorBase {
 public:
  void Describe(Fields& fields) override;
  void StartBehavior() override;
  void EndBehavior() override;
  bool MovesBoss() const override { return true; }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnTickState(float deltaTime) override;

  Ref<Body> rigid;
  float radius = 20;
  float speed = 2;
  float destinationDetectRange = 0.5f;  // arriving does not end the walk
  bool lookAtPlayer = true;

  float walkDuration = 0;  // radius / speed
  Vec3 destination{0};
  float walkTimer = 0;
};

}  // namespace Varrow

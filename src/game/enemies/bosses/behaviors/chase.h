#pragma once

#include "game/enemies/bosses/behaviors/boss_behavior_base.h"

namespace Varrow {

class Chaser;

// Follows the target for a while, at the speed and turn rate of its `Chaser`.
class BossBehavior_Chase final : public BossBehaviorBase {
 public:
  void Describe(Fields& fields) override;
  void StartBehavior() override;
  void EndBehavior() override;
  bool MovesBoss() const override { return true; }

 private:
  void OnUpdate() override;
  void OnTickState(float /*deltaTime*/) override { FaceTarget(); }

  Ref<Chaser> chaser;
  float chaseTime = 2;
  float timer = 0;
};

}  // namespace Varrow

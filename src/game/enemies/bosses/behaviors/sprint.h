#pragma once

#include "game/enemies/bosses/behaviors/boss_behavior_base.h"

class LineRenderer;

namespace Varrow {

enum class SprintState { Aim = 0, Sprint = 1, After = 2 };

// Aims along a line that grows and follows the target, sprints down it, and catches its breath; a few times over.
class BossBehavior_Sprint final : public BossBehaviorBase {
 public:
  void Describe(Fields& fields) override;
  void StartBehavior() override;
  void EndBehavior() override;
  void StopBehavior() override;
  bool MovesBoss() const override { return true; }

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void ChangeState(SprintState state);
  void Aim();
  void SetLineRendererPoints(Vec3 start, Vec3 end);  // the last point stays one step short of `end`

  Ref<Body> rigid;
  float speed = 2;
  int countPerStart = 2;
  float sprintLength = 8;
  float aimDuration = 1;
  float afterSprintDuration = 1;
  float sprintDuration = 0;  // sprintLength / speed
  Ref<LineRenderer> directionVisual;

  SprintState currentState = SprintState::Aim;
  Vec3 direction{0};
  int startedSprintCount = 0;
  float timer = 0;
};

}  // namespace Varrow

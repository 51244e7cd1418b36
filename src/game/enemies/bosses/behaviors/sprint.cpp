/*
 * Repeats a timed cycle of aiming, sprinting and resting. OnUpdate runs one timer against the
 * duration of the current phase, and ChangeState zeroes it and does what a phase needs once. The
 * last direction found while aiming is kept for the whole sprint, which no longer follows the
 * target.
 */
#include "game/enemies/bosses/behaviors/sprint.h"

#include "engine/physics/body.h"
#include "engine/render/line_renderer.h"

namespace Varrow {

void BossBehavior_Sprint::Describe(Fields& fields) {
  BossBehaviorBase::Describe(fields);
  fields("rigid", rigid).Required();
  fields("speed", speed).Positive();
  fields("countPerStart", countPerStart).Positive();
  fields("sprintLength", sprintLength).Positive();
  fields("aimDuration", aimDuration).Positive();
  fields("afterSprintDuration", afterSprintDuration).Positive();
  fields("directionVisual", directionVisual).Required();
}

void BossBehavior_Sprint::OnCreate() {
  BossBehaviorBase::OnCreate();
  // With the defaults 8 / 2 gives 4 seconds. It is worked out once, so a later change to speed
  // would not reach it.
  sprintDuration = sprintLength / speed;
  directionVisual->SetActive(false);
}

void BossBehavior_Sprint::StartBehavior() {
  BossBehaviorBase::StartBehavior();
  startedSprintCount = 0;
  ChangeState(SprintState::Aim);
}

void BossBehavior_Sprint::ChangeState(SprintState state) {
  timer = 0;
  currentState = state;
  directionVisual->SetActive(state == SprintState::Aim);
  switch (state) {
    case SprintState::Aim:
      ++startedSprintCount;
      // Shrinks the line to a point, so that it does not show the last aim's full length until Aim
      // runs again.
      SetLineRendererPoints(Position(), Position());
      return Animate(&BossAnimation::PlaySprintAim);
    case SprintState::Sprint:
      return Animate(&BossAnimation::PlaySprint);
    case SprintState::After:
      rigid->SetVelocity(Vec2(0));
      return Animate(&BossAnimation::PlaySprintEnd);
  }
}

void BossBehavior_Sprint::OnUpdate() {
  timer += Time::Delta();
  switch (currentState) {
    case SprintState::Aim:
      Aim();
      if (timer > aimDuration) ChangeState(SprintState::Sprint);
      break;
    case SprintState::Sprint:
      rigid->SetVelocity(Vec2(direction) * speed);
      Face(direction);
      if (timer > sprintDuration) ChangeState(SprintState::After);
      break;
    case SprintState::After:
      if (timer > afterSprintDuration) ChangeState(SprintState::Aim);
      FaceTarget();
      break;
  }
  // A sprint is counted when its aim begins, so the run ends on entering one aim too many. With
  // countPerStart 2, the third Aim raises the count to 3 after the second rest, and the run ends
  // in that same frame.
  if (startedSprintCount > countPerStart) EndBehavior();
}

void BossBehavior_Sprint::Aim() {
  direction = Math::Normalized(ToTarget());
  Face(direction);
  // Halfway through a 1 second aim, a sprintLength of 8 shows as 4. The clamp stops the line at
  // full length on the frame that overruns.
  SetLineRendererPoints(Position(), Position() + direction * sprintLength * Math::Clamp01(timer / aimDuration));
}

void BossBehavior_Sprint::SetLineRendererPoints(Vec3 start, Vec3 end) {
  const int count = directionVisual->PositionCount();
  for (int i = 0; i < count; ++i) {
    directionVisual->SetPositionAt(i, Math::Lerp(start, end, static_cast<float>(i) / static_cast<float>(count)));
  }
}

void BossBehavior_Sprint::EndBehavior() {
  BossBehaviorBase::EndBehavior();
  rigid->SetVelocity(Vec2(0));
  directionVisual->SetActive(false);
}

void BossBehavior_Sprint::StopBehavior() {
  BossBehaviorBase::StopBehavior();
  directionVisual->SetActive(false);
}

}  // namespace Varrow

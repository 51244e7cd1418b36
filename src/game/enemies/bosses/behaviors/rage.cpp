/*
 * Drives the boss's body in a series of timed dashes. Each start fixes a direction that updates
 * turn into velocity, and ending brings the body to rest.
 */
#include "game/enemies/bosses/behaviors/rage.h"

#include "engine/physics/body.h"

namespace Varrow {

void BossBehavior_Rage::Describe(Fields& fields) {
  BossBehaviorBase::Describe(fields);
  fields("rigid", rigid).Required();
  fields("rageCount", rageCount).Positive();
  fields("rageSpeed", rageSpeed).Positive();
  fields("rageDuration", rageDuration).Positive();
  fields("lookAtPlayer", lookAtPlayer);
}

void BossBehavior_Rage::StartBehavior() {
  BossBehaviorBase::StartBehavior();
  rageCounter = 0;
  StartDash();
  Animate(&BossAnimation::PlaySprint);
}

void BossBehavior_Rage::StartDash() {
  rageTimer = 0;
  ++rageCounter;
  direction = ToTarget();
  Face(direction);
}

void BossBehavior_Rage::OnUpdate() {
  rageTimer += Time::Delta();
  if (rageTimer > rageDuration) {
    StartDash();
    // `StartDash` has already counted the next dash: with a count of 3, the fourth start gives 4
    // and ends the run after three dashes. The return keeps the line below from setting the body
    // moving again.
    if (rageCounter > rageCount) return EndBehavior();
  }
  rigid->SetVelocity(Vec2(Math::Normalized(direction)) * rageSpeed);
}

void BossBehavior_Rage::EndBehavior() {
  BossBehaviorBase::EndBehavior();
  rageTimer = 0;
  rigid->SetVelocity(Vec2(0));
}

void BossBehavior_Rage::OnTickState(float /*deltaTime*/) {
  if (lookAtPlayer) FaceTarget();
}

}  // namespace Varrow

/*
 * Lets a chaser move the boss for a set time. Starting hands it the target, updates count the
 * seconds, and ending stops it.
 */
#include "game/enemies/bosses/behaviors/chase.h"

#include "game/enemies/projectiles/chaser.h"

namespace Varrow {

void BossBehavior_Chase::Describe(Fields& fields) {
  BossBehaviorBase::Describe(fields);
  fields("chaser", chaser).Required();
  fields("chaseTime", chaseTime).Positive();
}

void BossBehavior_Chase::StartBehavior() {
  BossBehaviorBase::StartBehavior();
  // Must follow the base call, which draws the target that is kept for the whole run.
  chaser->SetTarget(Target());
  chaser->StartChase();
  timer = 0;
  Animate(&BossAnimation::PlayWalk);
}

void BossBehavior_Chase::OnUpdate() {
  timer += Time::Delta();
  if (timer > chaseTime) EndBehavior();
}

void BossBehavior_Chase::EndBehavior() {
  BossBehaviorBase::EndBehavior();
  chaser->StopChase();
}

}  // namespace Varrow

/*
 * Moves the boss by velocity towards a point drawn at the start of each run, and stops it when a
 * fixed time has passed. StartBehavior picks the point, OnUpdate steers and keeps the time, and
 * EndBehavior halts the body.
 */
#include "game/enemies/bosses/behaviors/walk.h"

#include "engine/physics/body.h"
#include "game/data/info/game_info.h"
#include "game/framework/ext/random_ex.h"

namespace Varrow {

void BossBehavior_Walk::Describe(Fields& fields) {
  BossBehaviorBase::Describe(fields);
  fields("rigid", rigid).Required();
  fields("radius", radius).Positive();
  fields("speed", speed).Positive();
  fields("destinationDetectRange", destinationDetectRange).Positive();
  fields("lookAtPlayer", lookAtPlayer);
}

void BossBehavior_Walk::OnCreate() {
  BossBehaviorBase::OnCreate();
  // The defaults give 20 / 2 = 10 seconds for each run.
  walkDuration = radius / speed;
}

void BossBehavior_Walk::StartBehavior() {
  BossBehaviorBase::StartBehavior();
  destination = GameInfo::boss.battleCenterPosition + Quorvel::RandomEx::InsideUnitCircle(random) * radius;
  Animate(&BossAnimation::PlayWalk);
}

void BossBehavior_Walk::OnUpdate() {
  walkTimer += Time::Delta();
  // The heading is taken afresh each frame, so a boss pushed off its line still makes for the
  // point.
  rigid->SetVelocity(Vec2(Math::Normalized(destination - Position())) * speed);
  if (walkTimer >= walkDuration) EndBehavior();
}

void BossBehavior_Walk::EndBehavior() {
  BossBehaviorBase::EndBehavior();
  // Without this the next run would end on its first frame.
  walkTimer = 0;
  rigid->SetVelocity(Vec2(0));
}

void BossBehavior_Walk::OnTickState(float /*deltaTime*/) { Face(lookAtPlayer ? ToTarget() : destination - Position()); }

}  // namespace Varrow

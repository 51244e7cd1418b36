/*
 * Steers an enemy by writing velocity to its body and raising events for velocity and facing. The
 * subclasses pick a heading in FixedTick; the base multiplies it by the current speed, which a
 * slowdown lowers and ResetMovement restores.
 */
#include "game/battle/entities/enemy_movement.h"

#include <utility>

#include "engine/physics/body.h"
#include "engine/scene/scene.h"
#include "game/battle/arena/spawn_points.h"
#include "game/battle/modes/game_logic.h"
#include "game/battle/player/player_presenter.h"

namespace Varrow {

void EnemyMovementBase::Describe(Fields& fields) { fields("rigid", rigid).Required(); }

void EnemyMovementBase::ResetMovement(float newSpeed) {
  baseSpeed = speed = newSpeed;
  // Steers at once, as the presenter's next fixed tick may be a whole delay away. An override of
  // FixedTick therefore runs inside the reset.
  FixedTick(Time::kPhysicsStep);
}

void EnemyMovementBase::SetVelocity(Vec3 heading) {
  rigid->SetVelocity(Vec2(heading) * speed);
  OnSetVelocity.Raise(heading * speed);
}

void EnemyMovementBase::SetDirection(Vec3 value) {
  direction = value;
  OnSetDirection.Raise(value);
}

void EnemyMovementBase::SlowDown(float factor) {
  // Taken from the base speed, so a new slowdown replaces the last: at base 4, a factor of 0.5
  // gives 2 however often it is set.
  speed = baseSpeed * factor;
  rigid->SetVelocity(rigid->Velocity() * factor);
}

Vec3 EnemyMovementBase::OffsetToPlayer() const { return PlayerPosition() - Position(); }

void EnemyMovement_Chase::FixedTick(float /*step*/) {
  const Vec3 heading = Math::Normalized(OffsetToPlayer());
  SetVelocity(heading);
  SetDirection(heading);
}

void EnemyMovement_ChaseAndWait::Describe(Fields& fields) {
  EnemyMovementBase::Describe(fields);
  fields("waitDuration", waitDuration).AtLeast(0);
  fields("waitDistance", waitDistance).AtLeast(0);
}

void EnemyMovement_ChaseAndWait::ResetMovement(float newSpeed) {
  EnemyMovementBase::ResetMovement(newSpeed);
  waitTimer = 0;
  isWaiting = false;
}

void EnemyMovement_ChaseAndWait::Tick(float deltaTime) {
  // Leaving the wait distance does not clear isWaiting, so the time runs on even while the player
  // is away.
  if (isWaiting) waitTimer += deltaTime;
}

void EnemyMovement_ChaseAndWait::FixedTick(float /*step*/) {
  const Vec3 offset = OffsetToPlayer();
  if (glm::dot(offset, offset) < waitDistance * waitDistance) {
    isWaiting = waitTimer < waitDuration;
    // Returns without SetDirection, so the enemy keeps its last facing while it waits.
    if (isWaiting) return rigid->SetVelocity(Vec2(0));
  }
  SetVelocity(Math::Normalized(offset));
  // The offset is passed at full length, so Direction() is not a unit vector here.
  SetDirection(offset);
}

void EnemyMovement_Directional::Describe(Fields& fields) {
  EnemyMovementBase::Describe(fields);
  fields("autoDirectionToPlayerAtStart", autoDirectionToPlayerAtStart);
}

void EnemyMovement_Directional::ResetMovement(float newSpeed) {
  direction = Vec3(0);
  // Both are cleared first because the base reset runs FixedTick: an aim still due would be taken
  // there. That tick leaves the body at rest until the next one.
  aimIsDue = false;
  EnemyMovementBase::ResetMovement(newSpeed);
  aimIsDue = autoDirectionToPlayerAtStart;
}

// Not in ResetMovement: its own aim wins over the direction that a wave gives it right after.
void EnemyMovement_Directional::AimIfDue() {
  // The exchange lets only one aim through per reset, from whichever tick comes first; later ticks
  // keep the heading even if the player moves.
  if (!std::exchange(aimIsDue, false)) return;
  direction = Math::Normalized(GameInfo::logic->GetRandomPlayer().presenter->Position() - Position());
}

void EnemyMovement_Directional::Tick(float /*deltaTime*/) { AimIfDue(); }

void EnemyMovement_Directional::FixedTick(float /*step*/) {
  AimIfDue();
  SetVelocity(direction);
  SetDirection(direction);
}

void EnemyMovement_Stationary::FixedTick(float /*step*/) {
  // Written on each tick, which also stops any drift left by a knockback.
  SetVelocity(Vec3(0));
  SetDirection(OffsetToPlayer());
}

}  // namespace Varrow

/*
 * Gives a body its starting velocity and then turns that velocity towards a target on each physics
 * step. Turning leaves the speed alone, so a value given to SetSpeed counts from the next
 * StartChase.
 */
#include "game/enemies/projectiles/chaser.h"

#include "engine/physics/body.h"
#include "engine/scene/scene.h"

namespace Varrow {

void Chaser::Describe(Fields& fields) {
  fields("rigid", rigid).Required();
  fields("speed", speed).Positive();
  fields("magnetToTargetValue", magnetToTargetValue).Positive();
}

Vec2 Chaser::TargetDirection() const {
  return target ? Math::Normalized(Vec2(target->Position() - Position())) : Vec2(0);
}

void Chaser::StartChase() {
  SetEnabled(true);
  // Without a target the direction is zero, so the body stands still.
  rigid->SetVelocity(TargetDirection() * speed);
}

void Chaser::StopChase() {
  SetEnabled(false);
  rigid->SetVelocity(Vec2(0));
}

void Chaser::OnPhysicsStep() {
  const Vec2 velocity = rigid->Velocity();
  const Vec2 wanted = TargetDirection();
  if (velocity.x * wanted.y == velocity.y * wanted.x) return;  // dead ahead or dead behind: no side to turn to
  // With a value of 2 and a step of, say, 0.02 seconds, each step turns by 4% of the angle left:
  // 3.6 degrees out of 90.
  const float turn = Math::SignedAngle(velocity, wanted) * Time::kPhysicsStep * magnetToTargetValue;
  rigid->SetVelocity(Math::Rotate(velocity, turn));
}

}  // namespace Varrow

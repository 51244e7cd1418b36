/*
 * Moves the arrows and passes what they touch to TryAttack. The plain arrow follows a stored
 * direction until its lifetime is over. The evolved one chooses a target in the physics step, then
 * turns and flies towards it in the update. Both ask their owner for speeds and times whenever
 * they need them, so a changed value reaches an arrow in flight.
 */
#include "game/supplies/weapons/arrow/arrow_presenter.h"

#include "engine/physics/physics.h"
#include "engine/render/trail_renderer.h"
#include "game/data/helpers/vectors_2d.h"
#include "game/supplies/weapons/arrow/supply_arrow.h"

namespace Varrow {

void ArrowPresenter::Describe(Fields& fields) {
  fields("visual", visual).Required();
  fields("trial", trial).Required();
  fields("sound", sound).Required();
}

// Arrows are reused, so the age and the trail of the last flight must go. The caller has already
// placed the arrow, so the cleared trail starts from the new spot.
void ArrowPresenter::Setup(Vec2 newDirection) {
  direction = newDirection;
  lifetimeTimer = 0;
  trial->Clear();
  UpdateVisual();
  PlayWeaponSound(sound);
}

void ArrowPresenter::OnUpdate() {
  const float deltaTime = Time::Delta();
  // The direction has length 1, so the speed alone sets the step: 10 units a second over 0.02
  // seconds moves 0.2.
  SetPosition(Vec2(Position()) + direction * Owner().ActualSpeed() * deltaTime);
  UpdateVisual();
  lifetimeTimer += deltaTime;
  if (lifetimeTimer >= Owner().ActualLifeTime()) Finish();
}

void ArrowPresenter::OnTriggerEnter(Shape& other) {
  // A bounce does not end the handling: the same shape still goes to TryAttack. The visual turns
  // at the next update.
  if (ExtensionMethods::Contains(Owner().BouncersLayers(), other.Layer())) {
    direction = ExtensionMethods::ToXY(ExtensionMethods::CollisionBounce2D(*GetNode(), Vec3(direction, 0), other));
  }
  TryAttack(other);
}

void ArrowPresenter::UpdateVisual() { visual->SetUp(direction); }

void ArrowPresenterEvolved::Describe(Fields& fields) {
  fields("visual", visual).Required();
  fields("sound", sound).Required();
}

void ArrowPresenterEvolved::Setup() {
  GetNode()->SetUp({0, 1});
  target = nullptr;
  stuckTimer = 0;
  stucked = false;
  PlayWeaponSound(sound);
}

void ArrowPresenterEvolved::OnPhysicsStep() {
  // An active target is kept even when another comes nearer to the player. Without one, the search
  // is repeated at each physics step.
  if (target && target->ActiveInHierarchy()) return;
  target = GetTarget();
  stuckTimer = 0;
  stucked = false;
}

// Distances are measured from the player and not from the arrow. The search looks at no more than
// ten shapes and gives null if none has an active node.
Ref<Node> ArrowPresenterEvolved::GetTarget() const {
  const Vec2 center = Owner().PlayerPosition();
  Ref<Node> nearest;
  float nearestDistance = 0;
  for (const Ref<Shape>& shape :
       Physics::OverlapCircle(center, Owner().DetectionRange(),
                              {.layers = Owner().DetectionLayers(), .limit = kTargetSearchLimit, .triggers = false})) {
    const Ref<Node> node = shape->GetNode();
    if (!node->ActiveInHierarchy()) continue;
    const float distance = glm::distance(center, Vec2(node->Position()));
    if (nearest && distance > nearestDistance) continue;  // on a tie the later one wins
    nearest = node;
    nearestDistance = distance;
  }
  return nearest;
}

void ArrowPresenterEvolved::OnUpdate() {
  // Without a target the arrow hangs still where it is.
  if (!target || !target->ActiveInHierarchy()) return;
  const float deltaTime = Time::Delta();
  // Nothing steers while this counts down, so the arrow keeps its heading. Steering resumes in the
  // frame after the release.
  if (stucked) {
    stuckTimer -= deltaTime;
    if (stuckTimer <= 0) {
      stucked = false;
      stuckTimer = 0;
    }
  } else {
    CheckStuckOnTarget(*target);
    LookAt(*target);
  }
  SetPosition(Vec2(Position()) + Vec2(GetNode()->Up()) * Owner().ActualSpeed() * deltaTime);
}

// One timer does both jobs: it counts up while close, then is set to the release time and counts
// down. The distance test still runs in the frame of the change, so a release of 0.1 at 0.02 a
// frame starts from 0.12.
void ArrowPresenterEvolved::CheckStuckOnTarget(const Node& goal) {
  if (stuckTimer >= Owner().StuckDetectionTime()) {
    stucked = true;
    stuckTimer = Owner().StuckReleaseTime();
  }
  // Time spent farther away neither counts nor starts the count again.
  if (glm::distance(Vec2(Position()), Vec2(goal.Position())) < kStuckDistance) stuckTimer += Time::Delta();
}

float ArrowPresenterEvolved::GetAngleTowardTarget(const Node& goal) const {
  const Vec2 toward = Math::Normalized(Vec2(goal.Position()) - Vec2(Position()));
  // The arrow flies along its up axis, which is at 90 degrees when unrotated. A target straight to
  // the right is at 0 and so needs a turn of -90.
  return Math::AngleOf(toward) - 90;
}

void ArrowPresenterEvolved::LookAt(const Node& goal) {
  Quat wanted = Math::RotationZ(GetAngleTowardTarget(goal));
  const Quat current = GetNode()->Rotation();
  if (glm::dot(current, wanted) < 0) wanted = -wanted;  // the same turn, from the near side
  // At a rotate speed of 45, a frame of 0.02 seconds covers 0.9 of the turn; one of 0.025 would
  // give 1.125 and is held to 1, so it does not overshoot.
  const float weight = Math::Clamp01(Time::Delta() * Owner().RotateSpeed());
  // Blending two rotations by weight shortens the result, so it is brought back to length 1.
  GetNode()->SetRotation(glm::normalize(current * (1 - weight) + wanted * weight));
}

void ArrowPresenterEvolved::OnTriggerEnter(Shape& other) {
  if (other.GetNode() == target) target = nullptr;  // another is chosen at the next physics step
  TryAttack(other);
}

}  // namespace Varrow

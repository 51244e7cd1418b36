/*
 * Drives the roller: OnUpdate moves and spins it, OnPhysicsStep pulls it back into the camera's
 * view, and the trigger callbacks turn it. The state they share is movingDirection, a unit vector
 * from Setup on, and _bounced, which is set by a bounce and cleared on leaving a bouncer. If the
 * roller stays stuck after a bounce, it heads for the player, and the next bounce puts it back on
 * a diagonal.
 */
#include "game/supplies/weapons/nitro_roller/nitrol_roller_presenter.h"

#include <array>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/data/helpers/vectors_2d.h"
#include "game/supplies/weapons/nitro_roller/supply_nitrol_roller.h"

namespace Varrow {
namespace {

// The diagonal nearest to a direction; on a tie the earlier one.
Vec2 NearestDiagonal(Vec2 direction) {
  // Unit vectors, so that the dot product compares angles alone and the result leaves the speed
  // unchanged. For (1, 0), the diagonals (1, -1) and (1, 1) tie and the first is taken.
  static const std::array<Vec2, 4> kDiagonals{Math::Normalized(Vec2(-1, -1)), Math::Normalized(Vec2(-1, 1)),
                                              Math::Normalized(Vec2(1, -1)), Math::Normalized(Vec2(1, 1))};
  Vec2 nearest = kDiagonals[0];
  for (const Vec2& diagonal : kDiagonals) {
    if (glm::dot(diagonal, direction) > glm::dot(nearest, direction)) nearest = diagonal;
  }
  return nearest;
}

}  // namespace

void NitrolRollerPresenter::Describe(Fields& fields) {
  fields("visual", visual).Required();
  fields("circleCollider2D", circleCollider2D).Required();
  fields("throwingSound", throwingSound);
}

NitrolRollerPresenter& NitrolRollerPresenter::Setup(Vec2 startPosition) {
  movingDirection = Math::Normalized(Vec2(1, 1));
  _bounced = false;
  _stuckingTimer = 0;
  directionDiagonalSnapFlag = false;
  SetPosition(startPosition);
  circleCollider2D->SetEnabled(true);
  PlayWeaponSound(throwingSound);
  return *this;
}

void NitrolRollerPresenter::OnUpdate() {
  const float deltaTime = Time::Delta();
  // Spin and speed are read from the owner each frame, so a change there reaches a roller already
  // on its way.
  visual->SetLocalAngle(visual->LocalAngle() + Owner().RotationSpeed() * deltaTime);
  SetPosition(Vec2(Position()) + movingDirection * Owner().ActualSpeed() * deltaTime);
}

void NitrolRollerPresenter::OnPhysicsStep() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const Vec2 centre = Vec2(camera->Position());
  // Size counts as half the view's height here: with a size of 5 and an aspect of 2, the view
  // reaches 10 units to each side and 5 up and down.
  const Vec2 half{camera->Size() * camera->Aspect(), camera->Size()};
  const Vec2 position = Vec2(Position());
  const Vec2 inside = glm::clamp(position, centre - half, centre + half);
  // This corrects the place alone; turning round is left to the bounce in OnTriggerEnter.
  if (inside != position) SetPosition(inside);
}

void NitrolRollerPresenter::OnTriggerEnter(Shape& other) {
  // One bounce until a bouncer is left: touching a second one meanwhile, as in a corner, does not
  // turn the roller again.
  if (!_bounced && Owner().BouncerLayers().Has(other.Layer())) {
    _bounced = true;
    movingDirection = Vec2(ExtensionMethods::CollisionBounce2D(*GetNode(), Vec3(movingDirection, 0), other));
    // The exchange clears the flag, so a single bounce after the run at the player is snapped.
    if (std::exchange(directionDiagonalSnapFlag, false)) movingDirection = NearestDiagonal(movingDirection);
  }
  TryAttack(other);
}

void NitrolRollerPresenter::OnTriggerStay(Shape& /*other*/) {
  if (!_bounced) return;
  _stuckingTimer += Time::Delta();
  if (_stuckingTimer <= kStuckTime) return;
  _stuckingTimer = 0;
  // _bounced stays set here, so the roller can cross the bouncer's edge without bouncing again
  // before it is out.
  movingDirection = Math::Normalized(Owner().PlayerPosition() - Vec2(Position()));
  directionDiagonalSnapFlag = true;
}

void NitrolRollerPresenter::OnTriggerExit(Shape& other) {
  if (Owner().BouncerLayers().Has(other.Layer())) _bounced = false;
}

}  // namespace Varrow

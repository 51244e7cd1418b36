/*
 * Moves a ball, bounces it and splits it into the next generation. The physics step sets the
 * velocity from the stored direction, while the update spins the visual and ages the ball. A
 * contact may change the direction, and if its attack succeeds, the owner's counts decide whether
 * the ball splits, ends or flies on.
 */
#include "game/supplies/weapons/ball/ball_presenter.h"

#include "engine/physics/body.h"
#include "engine/physics/shape.h"
#include "game/data/helpers/vectors_2d.h"
#include "game/supplies/weapons/ball/supply_ball.h"

namespace Varrow {

void BallPresenter::Describe(Fields& fields) {
  fields("visual", visual).Required();
  fields("circleCollider2D", circleCollider2D).Required();
  fields("rigid", rigid).Required();
  fields("thrwoingSound", thrwoingSound).Required();
  fields("hitEnemySound", hitEnemySound).Required();
}

float BallPresenter::ActualDuration() const {
  // Generations start at 1 and the table at 0, so generation 2 reads entry 1. The table needs an
  // entry for each generation that can appear.
  return Owner().ScaledDuration(Owner().Durations().at(static_cast<size_t>(index - 1)));
}

void BallPresenter::Setup(Vec2 position, Vec2 direction, int generation) {
  movingDirection = Math::Normalized(direction);
  // Anything below 2 becomes 1, which keeps the index into the durations from going negative.
  index = generation < 2 ? 1 : generation;
  destroyerTimer = 0;
  SetPosition(position);
  // Splitting turns the collider off, so it has to be on again before a ball can hit.
  circleCollider2D->SetEnabled(true);
  PlayWeaponSound(thrwoingSound);
}

void BallPresenter::OnUpdate() {
  const float deltaTime = Time::Delta();
  visual->SetLocalAngle(visual->LocalAngle() + Owner().BallRotationSpeed() * deltaTime);
  destroyerTimer += deltaTime;
  if (destroyerTimer >= ActualDuration()) Finish();
}

// Set at each step, so a bounce or a changed speed takes hold at the next one.
void BallPresenter::OnPhysicsStep() { rigid->SetVelocity(movingDirection * Owner().ActualSpeed()); }

void BallPresenter::OnTriggerEnter(Shape& other) {
  if (ExtensionMethods::Contains(Owner().BouncersLayers(), other.Layer())) {
    movingDirection =
        ExtensionMethods::ToXY(ExtensionMethods::CollisionBounce2D(*GetNode(), Vec3(movingDirection, 0), other));
  }
  // A contact without a successful attack, as with a mere edge, neither sounds nor splits the
  // ball.
  if (!TryAttack(other)) return;
  PlayWeaponSound(hitEnemySound);
  CheckAndSpawnBalls();
}

void BallPresenter::CheckAndSpawnBalls() {
  const std::vector<int>& counts = Owner().Counts();
  // The generation is used unshifted here, so with counts of 1, 3, 2 the first splits into three,
  // the second into two, and the third flies on.
  if (static_cast<size_t>(index) >= counts.size()) return;  // the last generation flies on
  const int count = counts[static_cast<size_t>(index)];
  if (count > 0) {
    Run(SpawnBall(count));
  } else {
    Finish();
  }
}

Routine BallPresenter::SpawnBall(int count) {
  circleCollider2D->SetEnabled(false);  // it hits nothing more
  // Whole degrees, rounded down: 3 balls are 120 apart, while 7 are 51 apart with 54 left for the
  // last gap.
  const int step = 360 / count;
  int angle = 0;
  for (int i = 0; i < count; ++i) {
    SupplyBall& owner = Owner();
    const Ref<BallPresenter> child = owner.Spawn(owner.presenterTemplate, Position(), GetNode()->Parent());
    child->GetNode()->SetLocalScale(GetNode()->LocalScale());
    // The first child keeps the parent's direction. The position is read again for each one,
    // because the parent moves on between frames.
    child->Setup(Position(), Math::Rotate(movingDirection, static_cast<float>(angle)), index + 1);
    angle += step;
    co_await NextFrame();
  }
  // Comes last, since the parent runs this routine and must stay until its last child is out.
  Finish();
}

}  // namespace Varrow

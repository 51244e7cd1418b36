#include "game/supplies/weapons/drones/drone_missile_presenter.h"

#include "engine/render/trail_renderer.h"
#include "game/data/info/game_info.h"
#include "game/framework/ext/random_ex.h"
#include "game/supplies/weapons/drones/drone_missile_effect_presenter.h"

namespace Varrow {
namespace {

constexpr float kTurnDistanceSquared = 0.01f;  // a step shorter than 0.1 leaves the look as it is

// The curve's value at u, bent by the flight's share: from -v to +v.
float Bend(const Curve& curve, float u, float share) {
  const float v = curve.Evaluate(u);
  return -v + 2 * v * std::clamp(share, 0.0f, 1.0f);
}

}  // namespace

void DroneMissilePresenter::Describe(Fields& fields) {
  fields("visual", visual).Required();
  fields("movingCurveX", movingCurveX);
  fields("movingCurveY", movingCurveY);
  fields("trailRenderer", trailRenderer).Required();
}

void DroneMissilePresenter::Check(Problems& problems) const {
  for (const Curve* curve : {&movingCurveX, &movingCurveY}) {
    problems.Require(curve->Keys().size() >= 2 && curve->Evaluate(0) == 0 && curve->Evaluate(1) == 0,
                     "a missile's curves run over 0 to 1 and are 0 at both ends");
  }
}

void DroneMissilePresenter::OnCreate() { random = RandomGenerator(GameInfo::RandomSeed()); }

DroneMissilePresenter& DroneMissilePresenter::Setup(float radius, float speed, Vec2 target,
                                                    Ref<DroneMissileEffectPresenter> impact) {
  SetActive(true);
  trailRenderer->Clear();
  missileImpact = std::move(impact);
  missileImpact->Hide();
  duration = 1 / speed;
  damageRadius = radius;
  destination = target;
  elapsedTime = 0;
  startPosition = Vec2(Position());
  randomVal = Quorvel::RandomEx::Next(random, 0, 1);
  GetNode()->SetUp(destination - startPosition);
  return *this;
}

Vec2 DroneMissilePresenter::PathAt(float seconds) const {
  const float u = seconds / duration;
  const Vec2 up = Math::Normalized(destination - startPosition);
  const Vec2 right{up.y, -up.x};
  return glm::mix(startPosition, destination, std::clamp(u, 0.0f, 1.0f)) + right * Bend(movingCurveY, u, randomVal) +
         up * Bend(movingCurveX, u, randomVal);
}

void DroneMissilePresenter::OnUpdate() {
  const float deltaTime = Time::Delta();
  elapsedTime += deltaTime;
  if (elapsedTime > duration) {
    SetPosition(Vec3(destination, 0));
    Explode();
    return;
  }
  const Vec2 position = PathAt(elapsedTime);
  SetPosition(position);
  const Vec2 step = PathAt(elapsedTime + deltaTime) - position;
  if (glm::dot(step, step) > kTurnDistanceSquared) visual->SetUp(step);
}

void DroneMissilePresenter::Explode() {
  AttackCircle(Vec2(Position()), damageRadius);
  missileImpact->Show(destination);
  Finish();
}

}  // namespace Varrow

/*
 * Places the lasers evenly on a circle, then turns and shrinks that circle each frame until its
 * radius is zero. Setup must run first: it works out the spacing and the life, and routes each
 * laser's trigger event to TryAttack. The container's active state marks the closing phase; once
 * it is off, OnUpdate only counts down to the end. The subscriptions are dropped both at the end
 * of the life and on destruction.
 */
#include "game/supplies/weapons/laser_sewing/laser_sewing_presenter_evolved.h"

#include <numbers>

#include "game/supplies/weapons/laser_sewing/supply_laser_sewing.h"

namespace Varrow {
namespace {

Vec2 OnCircle(float radians) { return {std::cos(radians), std::sin(radians)}; }

}  // namespace

void LaserSewingPresenterEvolved::Describe(Fields& fields) {
  fields("lasersContainer", lasersContainer).Required();
  fields("lasers", lasers).Required();
  fields("lasersGatheringTime", lasersGatheringTime).Positive();
  fields("laserRotationSpeed", laserRotationSpeed);
  fields("destroyDelay", destroyDelay).AtLeast(0);
  fields("laserSewingSound", laserSewingSound);
}

// Setup divides the full circle by the number of lasers, so an empty list must not get that far.
void LaserSewingPresenterEvolved::Check(Problems& problems) const {
  problems.Require(!lasers.empty(), "a ring needs at least one laser");
}

void LaserSewingPresenterEvolved::Setup(float radius, Vec2 position) {
  _lifeTime = lasersGatheringTime + destroyDelay;
  _radius = radius;
  _anglePerLaser = 2 * std::numbers::pi_v<float> / static_cast<float>(lasers.size());
  centre = position;
  SetPosition(position);
  _timer = 0;
  _gatheringTimer = 0;
  _rotationAngle = 0;
  lasersContainer->SetActive(true);
  // Drops the handlers of an earlier Setup; otherwise one touch would call TryAttack twice.
  Unsubscribe();
  for (size_t i = 0; i < lasers.size(); ++i) {
    subscriptions.push_back(lasers[i]->TriggerEntered2D.Subscribe(this, [this](Shape& other) { TryAttack(other); }));
    lasers[i]->SetPosition(centre + OnCircle(_anglePerLaser * static_cast<float>(i)) * radius);
  }
  PlayWeaponSound(laserSewingSound);
}

void LaserSewingPresenterEvolved::OnUpdate() {
  const float deltaTime = Time::Delta();
  if (lasersContainer->ActiveSelf()) {
    // The share is read before it grows, so the first frame still shows the full radius. The clamp
    // makes the radius exactly 0 once the share has reached 1, and the frame that places the
    // lasers there also switches the container off.
    const float gathered = _gatheringTimer;
    _gatheringTimer += deltaTime / lasersGatheringTime;
    _rotationAngle += deltaTime * laserRotationSpeed;
    const float radius = _radius * (1 - std::clamp(gathered, 0.0f, 1.0f));
    for (size_t i = 0; i < lasers.size(); ++i) {
      const float angle = _anglePerLaser * static_cast<float>(i) - _rotationAngle;  // clockwise
      lasers[i]->SetPosition(centre + OnCircle(angle) * radius);
      lasers[i]->GetNode()->SetAngle(angle * Math::kRadToDeg);
    }
    if (radius <= 0) lasersContainer->SetActive(false);
  }

  _timer += deltaTime;
  if (_timer >= _lifeTime) {
    Unsubscribe();
    Finish();
  }
}

void LaserSewingPresenterEvolved::OnDestroyed() {
  Unsubscribe();
  WeaponPresenter::OnDestroyed();
}

void LaserSewingPresenterEvolved::Unsubscribe() {
  // Subscription i belongs to laser i, as Setup pushes them in that order. The list is empty
  // before Setup and after an earlier call, so calling this again does nothing.
  for (size_t i = 0; i < subscriptions.size() && i < lasers.size(); ++i) {
    if (lasers[i]) lasers[i]->TriggerEntered2D.Unsubscribe(subscriptions[i]);
  }
  subscriptions.clear();
}

}  // namespace Varrow

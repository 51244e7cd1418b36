#pragma once

#include <vector>

#include "engine/core/event.h"
#include "game/supplies/weapons/weapon_presenter.h"
#include "game/supplies/weapons/weapon_sound.h"

namespace Varrow {

class SupplyLaserSewingEvolve;

// One laser of the ring, which tells the ring what it touches.
class LaserSewingPart final : public Component, public ITriggerListener {
 public:
  Event<Shape&> TriggerEntered2D;  // a failing handler is logged

 private:
  void OnTriggerEnter(Shape& other) override { TriggerEntered2D.RaiseGuarded(other); }
};

// A ring of lasers dropped round the player. It turns clockwise and closes in on where the player stood, hitting while
// it closes, and goes a while later.
class LaserSewingPresenterEvolved final : public AttackerSupplyPresenterBase<SupplyLaserSewingEvolve> {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  void Setup(float radius, Vec2 centre);
  const std::vector<Ref<LaserSewingPart>>& Lasers() const { return lasers; }
  bool Gathering() const { return lasersContainer->ActiveSelf(); }

 private:
  void OnUpdate() override;
  void OnDestroyed() override;
  void Unsubscribe();

  Ref<Node> lasersContainer;
  std::vector<Ref<LaserSewingPart>> lasers;  // the container's children
  float lasersGatheringTime = 1;             // seconds from the full radius to the centre
  float laserRotationSpeed = 100;            // radians a second
  float destroyDelay = 2;                    // seconds that the ring stays after it has closed
  WeaponSound laserSewingSound;

  Vec2 centre{0};
  float _lifeTime = 0;
  float _radius = 0;
  float _timer = 0;
  float _gatheringTimer = 0;  // share of the closing done
  float _anglePerLaser = 0;   // radians
  float _rotationAngle = 0;   // radians
  std::vector<Subscription> subscriptions;
};

}  // namespace Varrow

#pragma once

#include "game/supplies/weapons/weapon_presenter.h"
#include "game/supplies/weapons/weapon_sound.h"

namespace Varrow {

class SupplyLaserSewing;

// One laser of a plain cast. It runs to a corner of the box, turns back across, and so stitches a zigzag on the same
// way up or down until its life is over. It hurts whatever it touches and goes on.
class LaserSewingPresenter final : public AttackerSupplyPresenterBase<SupplyLaserSewing>, public ITriggerListener {
 public:
  static constexpr float kArrival = 0.01f;  // units from its target at which a leg is done

  void Describe(Fields& fields) override;

  // `direction` is -1 or 1 on each axis; `range` is half the box.
  void Setup(float speed, Vec2 range, float lifeTime, glm::ivec2 direction, Vec2 startPosition);
  Vec2 Target() const { return _target; }

 private:
  void OnPhysicsStep() override;
  void OnTriggerEnter(Shape& other) override { TryAttack(other); }

  WeaponSound laserSewingSound;
  float _speed = 1;
  Vec2 _range{0};
  float _lifeTime = 1;
  float _timer = 0;
  Vec2 _direction{1};
  Vec2 _target{0};
};

}  // namespace Varrow

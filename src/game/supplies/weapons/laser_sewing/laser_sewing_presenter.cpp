/*
 * Moves one laser leg by leg in the physics step. Setup fixes the first target from where the
 * player stands at the cast; each later one is measured from the laser's own arrival point. An
 * arrival flips x alone, so y keeps its sense.
 */
#include "game/supplies/weapons/laser_sewing/laser_sewing_presenter.h"

#include "game/supplies/weapons/laser_sewing/supply_laser_sewing.h"

namespace Varrow {

void LaserSewingPresenter::Describe(Fields& fields) { fields("laserSewingSound", laserSewingSound); }

void LaserSewingPresenter::Setup(float speed, Vec2 range, float lifeTime, glm::ivec2 direction, Vec2 startPosition) {
  _speed = speed;
  _range = range;
  _lifeTime = lifeTime;
  _timer = 0;
  _direction = Vec2(direction);
  SetPosition(startPosition);
  _target = Owner().PlayerPosition() + _direction * _range;
  GetNode()->SetUp(_target - startPosition);
  PlayWeaponSound(laserSewingSound);
}

void LaserSewingPresenter::OnPhysicsStep() {
  const float step = Time::Delta();
  const Vec2 position = Vec2(Position());
  const Vec2 toTarget = _target - position;
  const float distance = glm::length(toTarget);
  // The last step of a leg lands exactly on the target, which also keeps a zero distance out of
  // the division.
  const Vec2 moved = distance <= _speed * step ? _target : position + toTarget / distance * (_speed * step);
  SetPosition(moved);
  if (glm::distance(moved, _target) <= kArrival) {
    _direction.x = -_direction.x;
    // With the player at (0, 0), a range of (4, 3) and direction (-1, -1), the targets run (-4,
    // -3), (0, -6), (-4, -9).
    _target = moved + _direction * _range;
    GetNode()->SetUp(_target - moved);
  }

  _timer += step;
  if (_timer > _lifeTime) {
    _timer = 0;
    Finish();
  }
}

}  // namespace Varrow

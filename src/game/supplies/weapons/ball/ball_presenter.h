#pragma once

#include "engine/scene/routine.h"
#include "game/supplies/weapons/weapon_presenter.h"
#include "game/supplies/weapons/weapon_sound.h"

class Body;
class CircleShape;

namespace Varrow {

class SupplyBall;

// Rolls on at one speed and bounces off the edges. Its first hit splits it, unless it is of the last generation, which
// hits until its time is up.
class BallPresenter final : public AttackerSupplyPresenterBase<SupplyBall>, public ITriggerListener {
 public:
  void Describe(Fields& fields) override;

  void Setup(Vec2 position, Vec2 movingDirection, int generation);
  int Index() const { return index; }
  Vec2 MovingDirection() const { return movingDirection; }
  float ActualDuration() const;

 private:
  void OnUpdate() override;
  void OnPhysicsStep() override;
  void OnTriggerEnter(Shape& other) override;

  void CheckAndSpawnBalls();
  Routine SpawnBall(int count);

  Ref<Node> visual;
  Ref<CircleShape> circleCollider2D;
  Ref<Body> rigid;
  WeaponSound thrwoingSound;
  WeaponSound hitEnemySound;

  int index = 1;  // its generation
  Vec2 movingDirection{0};
  float destroyerTimer = 0;  // seconds
};

}  // namespace Varrow

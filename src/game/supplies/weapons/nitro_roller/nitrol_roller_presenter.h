#pragma once

#include "game/supplies/weapons/weapon_presenter.h"
#include "game/supplies/weapons/weapon_sound.h"

class CircleShape;

namespace Varrow {

class SupplyNitrolRoller;

// The roller: it runs straight on, bounces off the bouncer layers, never leaves the camera's view, and hurts whatever
// it touches.
class NitrolRollerPresenter final : public AttackerSupplyPresenterBase<SupplyNitrolRoller>, public ITriggerListener {
 public:
  static constexpr float kStuckTime = 0.2f;  // seconds inside bouncers before it heads for the player

  void Describe(Fields& fields) override;

  EntityAttribute Attribute() const override { return EntityAttribute::NitroRoller; }
  NitrolRollerPresenter& Setup(Vec2 startPosition);
  Vec2 MovingDirection() const { return movingDirection; }

 private:
  void OnUpdate() override;
  void OnPhysicsStep() override;
  void OnTriggerEnter(Shape& other) override;
  void OnTriggerStay(Shape& other) override;
  void OnTriggerExit(Shape& other) override;

  Ref<Node> visual;
  Ref<CircleShape> circleCollider2D;
  WeaponSound throwingSound;

  Vec2 movingDirection{0};
  bool _bounced = false;
  float _stuckingTimer = 0;  // never reset on leaving, so short stays add up
  bool directionDiagonalSnapFlag = false;
};

}  // namespace Varrow

#pragma once

#include "game/supplies/weapons/weapon_presenter.h"
#include "game/supplies/weapons/weapon_sound.h"

class CircleShape;

namespace Varrow {

class SupplyHitZone;

// An aura on the player: it strikes all within its radius at a period of physics time, and whatever walks into it at
// once. Its children are the looks of the levels, the first for level 1.
class HitZonePresenter : public AttackerSupplyPresenterBase<SupplyHitZone>, public ITriggerListener {
 public:
  static constexpr int kHitLimit = 100;  // shapes to a strike

  void Describe(Fields& fields) override;

  Ref<HitZonePresenter> Setup();
  void Attack();
  Ref<HitZonePresenter> SetDecorate(int index);

 protected:
  void OnTriggerEnter(Shape& other) override;

 private:
  void OnUpdate() override;
  void OnPhysicsStep() override;

  Ref<CircleShape> circleCollider;
  WeaponSound startSound;
  float soundInterval = 10;  // seconds
  WeaponSound intervalSound;

  Interval timer;
  Interval soundTimer;
};

// The evolved zone also slows whatever is inside it.
class HitZonePresenterEvolved final : public HitZonePresenter {
 private:
  void OnTriggerEnter(Shape& other) override;
  void OnTriggerExit(Shape& other) override;
};

}  // namespace Varrow

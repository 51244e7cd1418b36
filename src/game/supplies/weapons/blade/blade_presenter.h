#pragma once

#include "game/supplies/weapons/weapon_presenter.h"
#include "game/supplies/weapons/weapon_sound.h"

class Animator;

namespace Varrow {

class SupplyBlade;

// The blade held on the character. It swings on "Hit".
class BladeVisual final : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<Node> Visual() const { return visual; }
  void Hit();

 private:
  Ref<Node> visual;
  Ref<Animator> animator;
};

// A slash or a wave: it flies straight on from the player and cuts every enemy on its way.
class BladePresenter final : public AttackerSupplyPresenterBase<SupplyBlade>, public ITriggerListener {
 public:
  void Describe(Fields& fields) override;

  Ref<BladePresenter> Setup(Vec2 direction, float flyingSpeed, float life);
  float ActualDuration() const;

 private:
  void OnUpdate() override;
  void OnTriggerEnter(Shape& other) override;

  WeaponSound bladeSound;

  Interval destroyerTimer;
  float lifeTime = 0;
  float speed = 0;
  Vec2 direction{0};  // length 1, or none
};

}  // namespace Varrow

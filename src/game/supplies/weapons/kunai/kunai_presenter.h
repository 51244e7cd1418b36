#pragma once

#include "game/supplies/weapons/weapon_presenter.h"
#include "game/supplies/weapons/weapon_sound.h"

class ParticleEffect;

namespace Varrow {

class SupplyKunai;

// Flies straight on until it hits something.
class KunaiPresenter final : public AttackerSupplyPresenterBase<SupplyKunai>, public ITriggerListener {
 public:
  static constexpr float kLifeTime = 30;  // seconds

  void Describe(Fields& fields) override;

  void Setup(Vec2 originPosition, Vec2 velocity);
  void EndLifeTime() { Finish(); }

 private:
  void OnUpdate() override;
  void OnTriggerEnter(Shape& other) override;

  Ref<ParticleEffect> explodeParticle;  // switched off until the hit; it removes itself
  Ref<Node> visual;
  WeaponSound shootingSound;

  Vec2 direction{0};  // units a second
  Interval life;
};

}  // namespace Varrow

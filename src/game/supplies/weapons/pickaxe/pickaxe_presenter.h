#pragma once

#include "game/supplies/weapons/weapon_presenter.h"
#include "game/supplies/weapons/weapon_sound.h"

class Animator;
class ParticleEffect;

namespace Varrow {

class SupplyPickaxe;

// The pickaxe held on the character. It swings on "Hit".
class PickaxePresenter final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Hit();

 private:
  Ref<Node> visual;
  Ref<Animator> animator;
};

// Rides on the character and strikes at once: a cone before the player, and a small circle around itself.
class AxeHitPresenter final : public AttackerSupplyPresenterBase<SupplyPickaxe> {
 public:
  void Describe(Fields& fields) override;

  Ref<AxeHitPresenter> Setup() { return this; }
  void Hit(float damageRange, float damageAngle, float circleDamageRange);

 private:
  Ref<ParticleEffect> hitParticle;
  WeaponSound hitEnemySound;
};

}  // namespace Varrow

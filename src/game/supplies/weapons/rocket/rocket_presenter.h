#pragma once

#include "game/supplies/weapons/weapon_presenter.h"
#include "game/supplies/weapons/weapon_sound.h"

class ParticleEffect;

namespace Varrow {

class SupplyRocket;

// Flies straight, hitting the enemies it passes one by one, and explodes on its last contact, on a boss, or when its
// time is up.
class RocketPresenter final : public AttackerSupplyPresenterBase<SupplyRocket>, public ITriggerListener {
 public:
  void Describe(Fields& fields) override;

  void Setup(Vec2 originPosition, Vec2 velocity, float explosionRange, float life, int contacts);
  void Explode();
  int CollisionCount() const { return collisionCount; }

 private:
  void OnUpdate() override;
  void OnTriggerEnter(Shape& other) override;

  Ref<ParticleEffect> explodeParticle;  // switched off until the explosion; it removes itself
  Ref<Node> visual;
  WeaponSound landingSound;
  WeaponSound explodingSound;

  Vec2 direction{0};  // units a second
  float attackRange = 0;
  float lifeTime = 0;  // seconds
  float timer = 0;
  int collisionCount = 0;  // contacts left
  bool exploded = false;
};

}  // namespace Varrow

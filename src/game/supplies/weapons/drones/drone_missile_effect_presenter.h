#pragma once

#include "engine/core/event.h"
#include "engine/scene/scene.h"
#include "game/supplies/weapons/weapon_sound.h"

class ParticleEffect;

namespace Varrow {

// An aim marker or an explosion: it shows for its life, then switches itself off and says so.
class DroneMissileEffectPresenter final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Show(Vec2 position);
  void Hide() { SetActive(false); }
  void Destroy();

  Event<DroneMissileEffectPresenter&> OnDestroy;

 private:
  void OnUpdate() override;

  float lifeTime = 0.5f;             // seconds
  Ref<ParticleEffect> impactEffect;  // may be none
  WeaponSound showSound;             // an explosion's bang; may be none
  float timer = 0;
};

}  // namespace Varrow

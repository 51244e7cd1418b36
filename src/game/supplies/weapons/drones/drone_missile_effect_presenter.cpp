#include "game/supplies/weapons/drones/drone_missile_effect_presenter.h"

#include "engine/render/particle_effect.h"

namespace Varrow {

void DroneMissileEffectPresenter::Describe(Fields& fields) {
  fields("lifeTime", lifeTime).Positive();
  fields("impactEffect", impactEffect);
  fields("showSound", showSound);
}

void DroneMissileEffectPresenter::Show(Vec2 position) {
  timer = 0;
  SetPosition(Vec3(position, 0));
  SetActive(true);
  if (impactEffect) impactEffect->Play();
  PlayWeaponSound(showSound);
}

void DroneMissileEffectPresenter::Destroy() {
  SetActive(false);
  OnDestroy.Raise(*this);
}

void DroneMissileEffectPresenter::OnUpdate() {
  timer += Time::Delta();
  if (timer > lifeTime) Destroy();
}

}  // namespace Varrow

#pragma once

#include "game/supplies/weapons/weapon_presenter.h"
#include "game/supplies/weapons/weapon_sound.h"

class ParticleEffect;

namespace Varrow {

class SupplyThunderbolt;

// A bolt or a blast: it strikes its circle once after a delay, and goes after another. Both delays run on battle time.
class ThunderBoldPresenter final : public AttackerSupplyPresenterBase<SupplyThunderbolt> {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  Ref<ThunderBoldPresenter> Setup(Vec2 point, float range);
  void Attack();
  void DoDestroy() { Finish(); }

  float AreaRange() const { return areaRange; }

 private:
  Routine Strike(float attackAfter, float removeAfter);

  Ref<ParticleEffect> particle;
  float destroyDelay = 1;
  float attackDelay = 1;
  WeaponSound sound;

  float areaRange = 0;
  Vec2 position{0};
};

}  // namespace Varrow

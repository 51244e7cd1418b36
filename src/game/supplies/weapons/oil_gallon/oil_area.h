#pragma once

#include "game/supplies/weapons/weapon_presenter.h"
#include "game/supplies/weapons/weapon_sound.h"

class CircleShape;

namespace Varrow {

class SupplyOilGallon;

// Burning oil on the ground. It strikes whatever lies in it once per cooldown until its life is over, and burns away
// the enemies' poison. Its children are the looks of the levels, one of which shows.
class OilArea final : public AttackerSupplyPresenterBase<SupplyOilGallon> {
 public:
  static constexpr int kMaxTargets = 30;  // a strike hits at most this many

  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  // Strikes at once, and again on its first frame.
  OilArea& Setup(float damageRange, float damageCooldown, float lifeTime);
  void SetDecorate(int index);
  void SetMovingDirection(Vec2 direction);  // units a second

 private:
  void OnUpdate() override;
  void Strike();

  Ref<CircleShape> circleCollider;
  WeaponSound burningSound;

  float damageCooldown = 1;
  float damageRange = 1;
  float lifeTime = 1;
  Vec2 movingDirection{0};
  bool moving = false;
  float timer = 0;
  float lifeTimer = 0;
};

}  // namespace Varrow

#pragma once

#include "game/supplies/interval.h"
#include "game/supplies/weapons/weapon_supply_base.h"

namespace Varrow {

class AxeHitPresenter;
class PickaxePresenter;

// Swings a pickaxe once a cooldown. Nothing flies: the strike hurts at once all that is in a cone before the player,
// and all that is close to the blow.
class SupplyPickaxe final : public WeaponSupplyBase {
 public:
  static constexpr int kHitLimit = 100;  // shapes to a query

  void Describe(Fields& fields) override;
  std::string ToString() const override;

  EntityAttribute Attribute() const override { return EntityAttribute::Pickaxe; }
  void OnAttach() override;
  void OnDetach() override;
  void Tick(float deltaTime) override;
  void Aim();

  float ActualCooldown() const { return ScaledCooldown(hitCooldown); }
  Ref<AxeHitPresenter> HitPresenter() const { return hitPresenter; }

  Template<PickaxePresenter> pickaxeVisualTemplate;
  Template<AxeHitPresenter> hitPresenterTemplate;
  float damageRange = 1;
  float damageAngle = 60;  // degrees, the full opening of the cone
  float hitCooldown = 1;
  float forceToEnemy = 1;
  float circleDamageRange = 1;

 private:
  Vec2 Knockback(const MessageData::AttackData& attack) const override;

  Interval cooldownTimer;
  Ref<PickaxePresenter> pickAxeVisual;
  Ref<AxeHitPresenter> hitPresenter;
};

}  // namespace Varrow

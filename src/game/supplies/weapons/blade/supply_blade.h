#pragma once

#include "game/supplies/interval.h"
#include "game/supplies/weapons/weapon_supply_base.h"

namespace Varrow {

class BladePresenter;
class BladeVisual;

// Holds a blade and, after each cooldown, slashes forward, backward, forward ... at an interval. Every slash sends a
// blade flying from the player along that way, which cuts all it passes and pushes it off.
class SupplyBlade : public WeaponSupplyBase {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;
  std::string ToString() const override;

  EntityAttribute Attribute() const override { return EntityAttribute::Blade; }
  void OnAttach() override;
  void OnDetach() override;
  void Tick(float deltaTime) override;
  virtual void Hit(float directionMultiplier);

  float ActualCooldown() const { return ScaledCooldown(cooldown); }
  Ref<BladeVisual> Visual() const { return visual; }

  Template<BladeVisual> weaponVisual;
  Template<BladePresenter> bladePresenterTemplate;
  float bladeSpeed = 1;
  float bladeRange = 1;  // at a duration factor of 1
  float cooldown = 1;
  float hitCount = 0;
  float hitInterval = 0;
  float forceToEnemy = 1;

 protected:
  // One flying object of a slash, from the player.
  void Throw(const Template<BladePresenter>& source, Vec2 direction, float speed, float range);

 private:
  Vec2 Knockback(const MessageData::AttackData& attack) const override;

  Interval cooldownTimer;
  Interval hittingTimer;
  bool isHitting = false;
  float hitCounter = 0;
  Ref<BladeVisual> visual;
};

// The blade's evolved form: every slash also sends out a wave of its own reach and speed.
class SupplyKingBlade final : public SupplyBlade {
 public:
  void Describe(Fields& fields) override;
  void OnAttach() override;
  void Hit(float directionMultiplier) override;

  Template<BladePresenter> bladeWaveTemplate;
  float bladeWaveSpeed = 1;
  float bladeWaveRange = 1;
};

}  // namespace Varrow

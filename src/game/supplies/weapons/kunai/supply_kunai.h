#pragma once

#include "game/supplies/weapons/volley.h"
#include "game/supplies/weapons/weapon_supply_base.h"

namespace Varrow {

class KunaiPresenter;

// Throws volleys of kunai, each at whatever is nearest when it leaves the hand.
class SupplyKunai final : public WeaponSupplyBase {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;
  std::string ToString() const override;

  EntityAttribute Attribute() const override { return EntityAttribute::Kunai; }
  void Tick(float deltaTime) override;
  void ShootKunai();

  float ActualSpeed() const { return ScaledSpeed(flyingSpeed); }
  float ActualCooldown() const { return ScaledCooldown(throwingCooldown); }
  Vec3 ActualKunaiScale() const;

  Template<KunaiPresenter> presenterTemplate;
  float kunaiCount = 1;
  float throwingCooldown = 1;  // seconds between volleys
  float shootingInterval = 0;  // seconds before each throw of one
  float flyingSpeed = 1;
  float force = 0;
  float detectionRange = 1;
  LayerMask detectionLayers;

 private:
  Vec2 Knockback(const MessageData::AttackData& attack) const override {
    return AwayFromPlayer(*attack.attacker, force);
  }

  Volley volley;
};

}  // namespace Varrow

#pragma once

#include "game/supplies/weapons/volley.h"
#include "game/supplies/weapons/weapon_supply_base.h"

namespace Varrow {

class OilGallonPresenter;

// Throws a fan of gallons once per cooldown; each breaks into a burning oil area where it lands.
class SupplyOilGallon : public WeaponSupplyBase {
 public:
  void Describe(Fields& fields) override;
  std::string ToString() const override;

  EntityAttribute Attribute() const override { return EntityAttribute::OilGallon; }
  void OnAttach() override;
  void Tick(float deltaTime) override;

  float ActualSpeed() const { return ScaledSpeed(throwingSpeed); }
  float ActualCooldown() const { return ScaledCooldown(throwingCooldown); }
  float ActualAreaLifetime() const { return ScaledDuration(areaLifetime); }
  Vec3 ActualGallonScale() const { return ScaledSize(gallonScale); }

  Template<OilGallonPresenter> gallonTemplate;  // it names the area that it breaks into
  float throwingCooldown = 0;                   // seconds between throws
  float throwingRange = 1;                      // from the player to where a gallon lands, as authored
  float throwingSpeed = 1;                      // flights a second, whatever the distance
  int gallonCount = 1;
  float areaRange = 1;  // radius of the area's strike, as authored
  float areaLifetime = 1;
  float areaDamageCooldown = 1;  // seconds between two strikes of one area

 protected:
  // One gallon from the player to `throwingRange` away, `angle` degrees clockwise from up.
  Ref<OilGallonPresenter> ThrowGallon(Vec2 from, float angle);

  Vec3 gallonScale{1};  // the gallon template's own, which also sizes the areas

 private:
  Interval throwingCooldownTimer;  // since the last throw
};

// The oil gallon's level 6: its gallons leave one by one round a turning circle, and their areas creep back towards the
// place that they were thrown from, and past it.
class SupplyOilGallonEvolve final : public SupplyOilGallon {
 public:
  void Describe(Fields& fields) override;
  void OnAttach() override;
  void Tick(float deltaTime) override;

  float singleGallonInterval = 0.1f;  // seconds between two gallons of one throw
  float areaMovingSpeedToPlayer = 1;  // units a second

 private:
  Volley volley;
};

}  // namespace Varrow

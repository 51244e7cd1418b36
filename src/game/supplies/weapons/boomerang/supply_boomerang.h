#pragma once

#include "engine/core/curve.h"
#include "game/supplies/weapons/volley.h"
#include "game/supplies/weapons/weapon_supply_base.h"

namespace Varrow {

class BoomerangPresenter;
class BoomerangPresenterEvolved;

// Throws volleys of boomerangs at the nearest enemy. Each flies out and back along its line, as its curve says.
class SupplyBoomerang final : public WeaponSupplyBase {
 public:
  void Describe(Fields& fields) override;
  std::string ToString() const override;

  EntityAttribute Attribute() const override { return EntityAttribute::Boomerang; }
  void OnAttach() override;
  void Tick(float deltaTime) override;
  void ThrowBoomerang();

  float ActualSpeed() const { return ScaledSpeed(boomerangSpeed); }
  float ActualCooldown() const { return ScaledCooldown(cooldown); }
  float ActualRange() const { return ScaledRange(range); }
  Vec3 ActualBoomerangScale() const;

  Template<BoomerangPresenter> boomerangTemplate;
  float cooldown = 1;             // seconds after the last throw of a volley
  float throwingInterval = 0.3f;  // seconds before each throw
  float range = 20;               // times the speed and the curve, the velocity along the line
  int boomerangCount = 1;
  float boomerangSpeed = 20;
  float boomerangForceToEnemy = 0;
  float boomerangScale = 1;      // times the template's
  float boomerangLifeTime = 10;  // seconds
  Curve movementCurve;           // over seconds: out while positive, back while negative
  float detectionRange = 5;      // units around the player
  LayerMask detectionLayers;

 private:
  Vec2 Knockback(const MessageData::AttackData& attack) const override {
    return AwayFromPlayer(*attack.attacker, boomerangForceToEnemy);
  }

  Volley volley;
};

// Rings of boomerangs that spiral out from where the player stood when they were released.
class SupplyBoomerangEvolved final : public WeaponSupplyBase {
 public:
  void Describe(Fields& fields) override;
  std::string ToString() const override;

  EntityAttribute Attribute() const override { return EntityAttribute::Boomerang; }
  void OnAttach() override;  // the plain boomerang goes
  void Tick(float deltaTime) override;
  void ThrowBoomerangs();

  float ActualSpeed() const { return ScaledSpeed(boomerangRotateSpeed); }
  float ActualCooldown() const { return ScaledCooldown(cooldown); }
  float ActualDuration() const { return ScaledDuration(duration); }
  Vec3 ActualBoomerangScale() const;
  bool IsShowing() const { return isShowing; }

  Template<BoomerangPresenterEvolved> boomerangTemplate;
  float cooldown = 1;    // seconds between rings
  float duration = 3;    // seconds that a ring is out
  float range = 10;      // units from the centre at the spiral's end
  float startAngle = 0;  // degrees, of the first boomerang of a ring
  int boomerangCount = 2;
  float boomerangRotateSpeed = 10;  // turns over a whole flight
  float boomerangForceToEnemy = 0;
  Curve movementCurve;  // over seconds: how far through its spiral a boomerang is, as a share of the time flown

 private:
  Vec2 Knockback(const MessageData::AttackData& attack) const override {
    return AwayFromPlayer(*attack.attacker, boomerangForceToEnemy);
  }

  float timer = 0;          // seconds in this phase
  float throwingAngle = 0;  // degrees between the boomerangs of a ring
  bool isShowing = false;
};

}  // namespace Varrow

#pragma once

#include "game/supplies/weapons/volley.h"
#include "game/supplies/weapons/weapon_supply_base.h"

namespace Varrow {

class HammerPresenter;
class HammerPresenterEvolved;

// Tosses volleys of hammers upwards in a random fan; the template's gravity brings them down. A hammer ends after its
// hits, and spends them all at once on a boss.
class SupplyHammer final : public WeaponSupplyBase {
 public:
  void Describe(Fields& fields) override;
  std::string ToString() const override;

  EntityAttribute Attribute() const override { return EntityAttribute::Hammer; }
  void OnAttach() override;
  void Tick(float deltaTime) override;
  void ThrowHammer();

  float ActualSpeed() const { return ScaledSpeed(throwingForce); }
  float ActualCoolDown() const { return ScaledCooldown(throwingCooldown); }
  float ActualHammerLifeTime() const { return ScaledDuration(hammerLifeTime); }
  Vec3 ActualHammerScale() const;

  Template<HammerPresenter> hammerTemplate;
  int hammerCount = 1;
  float hammerLifeTime = 5;                // seconds
  int hammerMaxHitCount = 3;               // 0 or less: no limit
  float throwingCooldown = 0;              // seconds after the last throw of a volley
  float throwingAngle = 30;                // degrees, the whole width of the fan around straight up
  float throwingForce = 50;                // one step's force: velocity = force x 0.02 / mass
  float throwingIntervalPerHammer = 0.3f;  // seconds before each throw
  float forceToEnemy = 0;

 private:
  Vec2 Knockback(const MessageData::AttackData& attack) const override {
    return AwayFromPlayer(*attack.attacker, forceToEnemy);
  }

  Volley volley;
};

// Volleys that go round the whole circle from a random start, at a fixed speed, with hammers that pierce everything.
class SupplyHammerEvolved final : public WeaponSupplyBase {
 public:
  void Describe(Fields& fields) override;
  std::string ToString() const override;

  EntityAttribute Attribute() const override { return EntityAttribute::Hammer; }
  void OnAttach() override;  // the plain hammer goes
  void Tick(float deltaTime) override;
  void ThrowHammer();

  float ActualSpeed() const { return ScaledSpeed(throwingSpeed); }
  float ActualCoolDown() const { return ScaledCooldown(throwingCooldown); }
  float ActualHammerLifeTime() const { return ScaledDuration(hammerLifeTime); }
  Vec3 ActualHammerScale() const;
  int ThrowingAngle() const { return throwingAngle; }

  Template<HammerPresenterEvolved> hammerTemplate;
  int hammerCount = 6;
  float hammerLifeTime = 5;                // seconds
  float throwingCooldown = 4;              // seconds after the last throw of a volley
  float throwingSpeed = 50;                // units a second
  float throwingIntervalPerHammer = 0.3f;  // seconds before each throw
  float forceToEnemy = 500;

 private:
  Vec2 Knockback(const MessageData::AttackData& attack) const override {
    return AwayFromPlayer(*attack.attacker, forceToEnemy);
  }

  Volley volley;
  float currentAngle = 0;  // degrees from straight up, counter-clockwise
  int throwingAngle = 0;   // whole degrees between throws
};

}  // namespace Varrow

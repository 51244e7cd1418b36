#pragma once

#include "game/supplies/weapons/weapon_supply_base.h"

namespace Varrow {

class LaserSewingPresenter;
class LaserSewingPresenterEvolved;

// Once per cooldown, four lasers leave the corners of a box round the player and stitch zigzags across it.
class SupplyLaserSewing final : public WeaponSupplyBase {
 public:
  static constexpr int kLaserCount = 4;

  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;
  std::string ToString() const override;

  EntityAttribute Attribute() const override { return EntityAttribute::LaserSewing; }
  void OnAttach() override;
  void Tick(float deltaTime) override;

  float ActualSpeed() const { return ScaledSpeed(speed); }
  Vec2 ActualRange() const { return range * ScaledRange(1); }
  float ActualCooldown() const { return ScaledCooldown(cooldown); }
  float ActualLifeTime() const { return ScaledDuration(lifeTime); }
  Vec3 ActualScale() const { return ScaledSize(scale); }

  Template<LaserSewingPresenter> presenterTemplate;
  float speed = 1;         // units a second
  Vec2 range{0};           // half the box's width and height
  float cooldown = 1;      // seconds between casts
  float lifeTime = 1;      // seconds a laser lives
  Vec3 scale{1};           // of a laser
  float initRange = 0.7f;  // share of the box at which the lasers start

 private:
  float _cooldownTimer = 0;  // seconds left until the next cast
};

// Laser sewing's level 6: once per cooldown it drops a ring of lasers round the player that spins and closes in.
class SupplyLaserSewingEvolve final : public WeaponSupplyBase {
 public:
  void Describe(Fields& fields) override;
  std::string ToString() const override;

  EntityAttribute Attribute() const override { return EntityAttribute::LaserSewing; }
  void OnAttach() override;
  void Tick(float deltaTime) override;

  float ActualRadius() const { return ScaledRange(radius); }
  float ActualCooldown() const { return ScaledCooldown(cooldown); }
  Vec3 ActualScale() const { return ScaledSize(scale); }

  Template<LaserSewingPresenterEvolved> presenterTemplate;
  float radius = 6;  // of the ring as it falls
  float cooldown = 1;
  Vec3 scale{1};

 private:
  float _cooldownTimer = 0;
};

}  // namespace Varrow

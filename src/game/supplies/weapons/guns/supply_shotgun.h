#pragma once

#include "game/supplies/weapons/guns/supply_gun_base.h"

namespace Varrow {

class ShotgunPresenter;
class ShotgunPresenterEvolved;

// Fires a fan of bullets once a cooldown, and fills the HUD's cooldown bar on the way.
class SupplyShotgun final : public SupplyGunBase {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  void OnAttach() override;
  void Tick(float deltaTime) override;
  void ShootBullets();

  Template<ShotgunPresenter> presenterTemplate;
  float bulletAngleInterval = 5;  // degrees between neighbours

 private:
  float timer = 0;
};

// A stream of single bullets, each from a random spot near the muzzle, with a sound that goes on.
class SupplyShotgunEvolved final : public SupplyGunBase {
 public:
  void Describe(Fields& fields) override;
  std::string ToString() const override;

  void OnAttach() override;
  void Tick(float deltaTime) override;
  void ShootBullet();

  Template<ShotgunPresenterEvolved> presenterTemplate;
  float shootScattering = 0.4f;
  float shootingInterval = 0.1f;

 private:
  float timer = 0;
};

}  // namespace Varrow

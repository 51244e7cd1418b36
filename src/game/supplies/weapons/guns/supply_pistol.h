#pragma once

#include "game/supplies/weapons/guns/supply_gun_base.h"

namespace Varrow {

class PistolPresenter;

// Fires magazines shot by shot, each a little off the facing, and reloads in between. The HUD shows the bullets left
// while it fires and the reload on the cooldown bar.
class SupplyPistol : public SupplyGunBase {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  void OnAttach() override;
  void Tick(float deltaTime) override;

  bool IsShooting() const { return isShooting; }

  Template<PistolPresenter> presenterTemplate;
  float shootScattering = 0.3f;  // radius of the random offset from the muzzle
  float shootingInterval = 0.5f;
  float noiseAngle = 10;  // degrees off the facing, at most

 protected:
  virtual void TickShooting();
  virtual void TickCoolingDown();
  virtual void ShootBullet();
  // One bullet from that muzzle, with draws of its own: the angle, then the offset.
  void ShootFrom(const Node& muzzle);
  PistolPresenter& Presenter() const;

 private:
  int shootingCounter = 0;
  bool isShooting = false;
  float timer = 0;
};

// A pistol in each hand: every shot fires two bullets.
class SupplyPistolEvolved final : public SupplyPistol {
 public:
  void OnAttach() override;
  void Aim() override;

 protected:
  void ShootBullet() override;
};

}  // namespace Varrow

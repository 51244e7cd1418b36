#pragma once

#include "game/supplies/weapons/weapon_supply_base.h"

namespace Varrow {

class GunBulletPresenter;
class GunPresenter;

// What the pistol and the shotgun share: a gun held on the character with an aim cursor, both turned to the facing
// every frame, and pooled bullets that fly straight. Every gun's bullets hit as `Pistol`.
class SupplyGunBase : public WeaponSupplyBase {
 public:
  void Describe(Fields& fields) override;
  std::string ToString() const override;  // with the count and the cooldown

  EntityAttribute Attribute() const override { return EntityAttribute::Pistol; }
  void OnDetach() override;

  virtual float ActualSpeed() const { return ScaledSpeed(bulletSpeed); }
  virtual float ActualCoolDown() const { return ScaledCooldown(cooldown); }
  virtual Vec3 ActualBulletScale() const;
  // Out of the pool, at that place and facing that way, on its way with the actual speed.
  virtual Ref<GunBulletPresenter> SpawnBullet(Vec2 position, Vec2 direction);

  // The held gun and the cursor turn to the way the player faces, art upright either way.
  virtual void Aim();
  Ref<Node> Cursor() const { return cursor; }

  Template<GunBulletPresenter> bulletTemplate;
  Template<Node> aimDirectionTemplate;
  int bulletCount = 6;  // the shots of a magazine or the bullets of a fan
  float bulletSpeed = 30;
  float range = 5;     // from the player; the range factor does not reach it
  float cooldown = 2;  // seconds to reload, or between fans
  float forceToEnemy = 10;

 protected:
  // On the character: a clone of that gun, and of the cursor.
  void Hold(Ref<GunPresenter> gun);
  float AimAngle() const;  // of the held gun and the cursor, in the world

  Ref<GunPresenter> held;

 private:
  Vec2 Knockback(const MessageData::AttackData& attack) const override {
    return AwayFromPlayer(*attack.attacker, forceToEnemy);  // through the bullet
  }

  Ref<Node> cursor;
};

}  // namespace Varrow

/*
 * Runs a magazine gun in two phases on one timer: firing shot by shot, then waiting out the
 * reload. The last shot of a magazine starts the reload and the end of the reload starts a new
 * magazine, with the HUD panels swapped at both changes. The evolved gun keeps this cycle but
 * fires from two muzzles.
 */
#include "game/supplies/weapons/guns/supply_pistol.h"

#include "engine/core/format.h"
#include "game/battle/player/player_hud.h"
#include "game/battle/player/player_logic.h"
#include "game/battle/player/player_presenter.h"
#include "game/data/helpers/vectors_2d.h"
#include "game/framework/ext/random_ex.h"
#include "game/supplies/weapons/guns/gun_presenters.h"

namespace Varrow {

void SupplyPistol::Describe(Fields& fields) {
  SupplyGunBase::Describe(fields);
  fields("presenterTemplate", presenterTemplate).Required();
  fields("shootScattering", shootScattering).AtLeast(0);
  fields("shootingInterval", shootingInterval).Positive();
  fields("noiseAngle", noiseAngle).AtLeast(0);
}

void SupplyPistol::Check(Problems& problems) const {
  SupplyGunBase::Check(problems);
  problems.Require(bulletCount >= 1, "a magazine needs a bullet");
}

void SupplyPistol::OnAttach() {
  SupplyGunBase::OnAttach();
  isShooting = true;
  timer = shootingInterval;  // the first shot comes on the first tick
  shootingCounter = 0;
  Hold(presenterTemplate.Source());
  Player().Hud()->SetActiveCooldownBarPanel(false);
  Player().Hud()->SetActivePistolPanel(true);  // a full magazine from the start
}

// Needs OnAttach to have filled held through Hold; a held presenter of another type makes the
// reference cast throw.
PistolPresenter& SupplyPistol::Presenter() const { return dynamic_cast<PistolPresenter&>(*held); }

void SupplyPistol::Tick(float deltaTime) {
  timer += deltaTime;
  if (isShooting) {
    TickShooting();
  } else {
    TickCoolingDown();
  }
  Aim();
}

void SupplyPistol::TickShooting() {
  if (timer < shootingInterval) return;
  // Time beyond the interval is dropped, so a tick fires one shot at most. After the last shot
  // this zero is also where the reload starts counting.
  timer = 0;
  ++shootingCounter;
  ShootBullet();
  if (shootingCounter < bulletCount) return;
  Presenter().PlayReloadEffect();
  isShooting = false;
  Player().Hud()->SetActivePistolPanel(false);
  Player().Hud()->SetActiveCooldownBarPanel(true);
}

void SupplyPistol::TickCoolingDown() {
  Player().Hud()->UpdateCooldownBar(timer / ActualCoolDown());
  if (timer < ActualCoolDown()) return;
  // The next magazine's first shot waits a full shootingInterval from here, unlike the first one
  // after OnAttach.
  timer = 0;
  shootingCounter = 0;
  isShooting = true;
  Player().Hud()->SetActiveCooldownBarPanel(false);
  Player().Hud()->SetActivePistolPanel(true);
}

void SupplyPistol::ShootBullet() {
  Presenter().PlayShootEffect();
  Player().Hud()->ShootPistol();
  ShootFrom(*Presenter().ShootPoint());
}

void SupplyPistol::ShootFrom(const Node& muzzle) {
  const float noise = Quorvel::RandomEx::Next(random, -noiseAngle, noiseAngle);
  const Vec2 direction = ExtensionMethods::RotateXY(Player().ForwardDirection(), noise, false);
  const Vec2 offset = Vec2(Quorvel::RandomEx::InsideUnitCircle(random)) * shootScattering;
  SpawnBullet(Vec2(muzzle.Position()) + offset, direction);
}

void SupplyPistolEvolved::OnAttach() {
  SupplyPistol::OnAttach();
  Logic().RemoveAbility<SupplyPistol>();
}

void SupplyPistolEvolved::Aim() {
  SupplyPistol::Aim();
  dynamic_cast<PistolPresenterEvolved&>(*held).Visual2()->SetAngle(AimAngle());
}

// TickShooting counts the pair as one shot and the HUD is told once, so a bulletCount of 6 sends
// out 12 bullets.
void SupplyPistolEvolved::ShootBullet() {
  Presenter().PlayShootEffect();
  Player().Hud()->ShootPistol();
  ShootFrom(*Presenter().ShootPoint());
  ShootFrom(*dynamic_cast<PistolPresenterEvolved&>(*held).ShootPoint2());
}

}  // namespace Varrow

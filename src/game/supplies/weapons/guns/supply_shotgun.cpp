/*
 * Fires two kinds of shotgun along the player's facing. The plain one waits out the scaled
 * cooldown, fires a whole fan in one tick and starts its reload effect; the evolved one removes
 * the plain one when attached and fires single bullets at a short interval, with no reload.
 */
#include "game/supplies/weapons/guns/supply_shotgun.h"

#include "engine/core/format.h"
#include "game/battle/player/player_hud.h"
#include "game/battle/player/player_logic.h"
#include "game/battle/player/player_presenter.h"
#include "game/data/helpers/vectors_2d.h"
#include "game/framework/ext/random_ex.h"
#include "game/supplies/weapons/guns/gun_presenters.h"

namespace Varrow {

void SupplyShotgun::Describe(Fields& fields) {
  SupplyGunBase::Describe(fields);
  fields("presenterTemplate", presenterTemplate).Required();
  fields("bulletAngleInterval", bulletAngleInterval).AtLeast(0);
}

void SupplyShotgun::Check(Problems& problems) const {
  SupplyGunBase::Check(problems);
  // A template that is not set passes here: Required in Describe covers it, and there is no length
  // to read.
  problems.Require(!presenterTemplate || presenterTemplate->ReloadAnimationLength() < cooldown,
                   "the reload must begin within the cooldown: its animation is longer");
}

void SupplyShotgun::OnAttach() {
  SupplyGunBase::OnAttach();
  timer = ActualCoolDown();  // the first fan comes on the first tick that adds time
  Hold(presenterTemplate.Source());
}

void SupplyShotgun::Tick(float deltaTime) {
  timer += deltaTime;
  // Sent before the reset below, so the tick that fires reports a ratio just over 1.
  Player().UpdateCooldown(timer / ActualCoolDown());
  if (timer > ActualCoolDown()) {
    timer = 0;
    ShootBullets();
    dynamic_cast<ShotgunPresenter&>(*held).PlayReloadEffect(ActualCoolDown());
  }
  Aim();
}

void SupplyShotgun::ShootBullets() {
  held->PlayShootEffect();
  if (bulletCount <= 0) return;
  // Whole-number halving: an even fan leans one step clockwise.
  const int stepsBelowTheMiddle = bulletCount / 2;
  // Five bullets at 5 degrees run from -10 to 10; four also start at -10 but end at 5.
  float angle = bulletAngleInterval * -static_cast<float>(stepsBelowTheMiddle);
  const Vec3 facing = Player().ForwardDirection();
  for (int i = 0; i < bulletCount; ++i, angle += bulletAngleInterval) {
    SpawnBullet(held->ShootPoint()->Position(), ExtensionMethods::RotateXY(facing, angle, false));
  }
}

void SupplyShotgunEvolved::Describe(Fields& fields) {
  SupplyGunBase::Describe(fields);
  fields("presenterTemplate", presenterTemplate).Required();
  fields("shootScattering", shootScattering).AtLeast(0);
  fields("shootingInterval", shootingInterval).Positive();
}

std::string SupplyShotgunEvolved::ToString() const {
  return Format("{0}: level: {1}, atkMul: {2}", TypeName(), level, atkMultiplier);
}

void SupplyShotgunEvolved::OnAttach() {
  SupplyGunBase::OnAttach();
  Logic().RemoveAbility<SupplyShotgun>();
  timer = shootingInterval;
  Hold(presenterTemplate.Source());
  Player().Hud()->SetActiveCooldownBarPanel(false);
  held->PlayShootEffect();  // its sound runs from now on
}

void SupplyShotgunEvolved::Tick(float deltaTime) {
  timer += deltaTime;
  if (timer >= shootingInterval) {
    // Time past the interval is dropped: a tick of 0.25 at an interval of 0.1 still fires one
    // bullet.
    timer = 0;
    ShootBullet();
  }
  Aim();
}

// Only the starting point is random, so the bullets fly parallel to the facing. The shoot effect
// is left out because OnAttach has started it.
void SupplyShotgunEvolved::ShootBullet() {
  const Vec2 offset = Vec2(Quorvel::RandomEx::InsideUnitCircle(random)) * shootScattering;
  SpawnBullet(Vec2(held->ShootPoint()->Position()) + offset, Player().ForwardDirection());
}

}  // namespace Varrow

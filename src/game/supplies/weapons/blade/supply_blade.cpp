/*
 * Alternates between a cooldown and a series of slashes, both driven by Tick. A finished cooldown
 * starts the player's attack and opens the series; each elapsed interval then calls Hit, which
 * counts the slash, throws a blade and swings the held visual. The evolved form reuses this cycle
 * and overrides Hit to throw a wave as well.
 */
#include "game/supplies/weapons/blade/supply_blade.h"

#include "engine/core/format.h"
#include "game/battle/player/character_visual.h"
#include "game/battle/player/player_logic.h"
#include "game/battle/player/player_presenter.h"
#include "game/supplies/weapons/blade/blade_presenter.h"

namespace Varrow {

void SupplyBlade::Describe(Fields& fields) {
  WeaponSupplyBase::Describe(fields);
  fields("weaponVisual", weaponVisual).Required();
  fields("bladePresenterTemplate", bladePresenterTemplate).Required();
  fields("bladeSpeed", bladeSpeed).Positive();
  fields("bladeRange", bladeRange).Positive();
  fields("cooldown", cooldown).Positive();
  fields("hitCount", hitCount).AtLeast(0);
  fields("hitInterval", hitInterval).AtLeast(0);
  fields("forceToEnemy", forceToEnemy).AtLeast(0);
}

void SupplyBlade::Check(Problems& problems) const {
  WeaponSupplyBase::Check(problems);
  problems.Require(hitInterval > 0, "without a hitInterval a series goes on in a pause");
}

std::string SupplyBlade::ToString() const { return Format("{0}: level: {1}", Ability::ToString(), level); }

void SupplyBlade::OnAttach() {
  WeaponSupplyBase::OnAttach();
  visual = ::Clone(weaponVisual, Player().Visual()->GetNode());
  cooldownTimer.elapsed = ActualCooldown();  // the first series begins on the first tick
  hitCounter = 0;
}

void SupplyBlade::OnDetach() {
  WeaponSupplyBase::OnDetach();
  if (visual) visual->GetNode()->Destroy();
}

void SupplyBlade::Tick(float deltaTime) {
  if (isHitting) {
    // The cooldown stands still during a series, so the pause between two series is a full
    // cooldown.
    if (!hittingTimer.Tick(deltaTime, hitInterval)) return;
    // Hit raises the counter only after it is read here: 0 gives forward, 1 backward, 2 forward
    // again.
    Hit(std::fmod(hitCounter, 2.0f) == 0 ? 1 : -1);
    // Checked after the slash, so a hitCount of 3 ends the series right after the third.
    if (hitCounter >= hitCount) isHitting = false;
    return;
  }
  cooldownTimer.elapsed += deltaTime;
  Player().UpdateCooldown(cooldownTimer.elapsed / ActualCooldown());
  if (cooldownTimer.elapsed < ActualCooldown()) return;
  cooldownTimer.elapsed = 0;
  isHitting = true;
  hitCounter = 0;
  // The first slash comes one hitInterval after the attack starts, not together with it.
  hittingTimer.elapsed = 0;
  Player().Attack();
}

void SupplyBlade::Hit(float directionMultiplier) {
  hitCounter += 1;
  Throw(bladePresenterTemplate, Vec2(Player().ForwardDirection()) * directionMultiplier, bladeSpeed, bladeRange);
  visual->Hit();
}

void SupplyBlade::Throw(const Template<BladePresenter>& source, Vec2 direction, float speed, float range) {
  // Reach is turned into a lifetime: range 6 at speed 12 gives 0.5 seconds, before the duration
  // factor.
  Spawn(source, PlayerPosition())->Setup(direction, speed, range / speed);
}

Vec2 SupplyBlade::Knockback(const MessageData::AttackData& attack) const {
  return AwayFromPlayer(*attack.receiver, forceToEnemy);  // whichever way the blow came
}

void SupplyKingBlade::Describe(Fields& fields) {
  SupplyBlade::Describe(fields);
  fields("bladeWaveTemplate", bladeWaveTemplate).Required();
  fields("bladeWaveSpeed", bladeWaveSpeed).Positive();
  fields("bladeWaveRange", bladeWaveRange).Positive();
}

void SupplyKingBlade::OnAttach() {
  SupplyBlade::OnAttach();
  Logic().RemoveAbility<SupplyBlade>();
}

void SupplyKingBlade::Hit(float directionMultiplier) {
  const Vec2 direction = Vec2(Player().ForwardDirection()) * directionMultiplier;
  // The base call raises hitCounter, which picks the next direction and ends the series; without
  // it the series would go on.
  SupplyBlade::Hit(directionMultiplier);
  Throw(bladeWaveTemplate, direction, bladeWaveSpeed, bladeWaveRange);
}

}  // namespace Varrow

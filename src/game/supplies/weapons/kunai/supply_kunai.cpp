/*
 * Throws kunai in volleys, aimed one at a time. Tick advances the volley, reports its charge as
 * the player's cooldown and acts on the step it gets: the start of a volley makes the player
 * attack, and a shot spawns one kunai. Speed and size are scaled at the throw, so a change in the
 * scaling reaches the next kunai.
 */
#include "game/supplies/weapons/kunai/supply_kunai.h"

#include "engine/core/format.h"
#include "game/battle/player/player_presenter.h"
#include "game/supplies/weapons/kunai/kunai_presenter.h"

namespace Varrow {

void SupplyKunai::Describe(Fields& fields) {
  WeaponSupplyBase::Describe(fields);
  fields("presenterTemplate", presenterTemplate).Required();
  fields("kunaiCount", kunaiCount);
  fields("throwingCooldown", throwingCooldown).Positive();
  fields("shootingInterval", shootingInterval).AtLeast(0);
  fields("flyingSpeed", flyingSpeed).Positive();
  fields("force", force).AtLeast(0);
  fields("detectionRange", detectionRange).Positive();
  fields("detectionLayers", detectionLayers).Required();
}

void SupplyKunai::Check(Problems& problems) const {
  WeaponSupplyBase::Check(problems);
  problems.Require(kunaiCount <= 1 || shootingInterval > 0, "without a shootingInterval a volley goes on in a pause");
}

std::string SupplyKunai::ToString() const {
  return Format("{0}: ATK Mul: {1}, count: {2}, Throwing Cooldown:{3}", Ability::ToString(), atkMultiplier, kunaiCount,
                ActualCooldown());
}

Vec3 SupplyKunai::ActualKunaiScale() const { return ScaledSize(presenterTemplate->GetNode()->LocalScale()); }

void SupplyKunai::Tick(float deltaTime) {
  const Volley::Step step = volley.Tick(deltaTime, ActualCooldown(), shootingInterval, kunaiCount);
  // Read after the volley has ticked, so the player is shown this tick's charge.
  Player().UpdateCooldown(volley.Charge(ActualCooldown()));
  if (step == Volley::Step::Began) Player().Attack();
  if (step == Volley::Step::Shoot) ShootKunai();
}

void SupplyKunai::ShootKunai() {
  const Vec2 origin = PlayerPosition();
  // Aimed anew for each kunai, so one volley can spread over several targets as the nearest
  // changes.
  const Vec2 aim = AimAtNearest(detectionRange, detectionLayers);
  const Ref<KunaiPresenter> kunai = Spawn(presenterTemplate, origin);
  kunai->Setup(origin, aim * ActualSpeed());
  // Worked out from the template, so the size does not depend on what this instance had before.
  kunai->GetNode()->SetLocalScale(ActualKunaiScale());
}

}  // namespace Varrow

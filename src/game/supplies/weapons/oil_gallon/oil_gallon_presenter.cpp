/*
 * Carries a gallon in a straight line from its start to its target and leaves an oil area there.
 * Setup stores all that the area will need, because the area is not created until Land. SetMoving
 * is optional and must follow Setup, which clears the drift and supplies the two positions that it
 * reads.
 */
#include "game/supplies/weapons/oil_gallon/oil_gallon_presenter.h"

#include "game/supplies/weapons/oil_gallon/oil_area.h"
#include "game/supplies/weapons/oil_gallon/supply_oil_gallon.h"

namespace Varrow {
namespace {

constexpr float kNoDrift = 1e-10f;  // squared units a second

}  // namespace

void OilGallonPresenter::Describe(Fields& fields) {
  fields("oilArea", oilArea).Required();
  fields("throwingSound", throwingSound);
  fields("explodingSound", explodingSound);
}

void OilGallonPresenter::Setup(Shared<SupplyOilGallon> source, Vec3 initial, Vec3 target, float lifeTime, float range,
                               float cooldown, float flightsPerSecond, int level) {
  // Land switches the component off, so Setup has to switch it on again.
  SetEnabled(true);
  owner = std::move(source);
  initialPosition = initial;
  targetPosition = target;
  areaLifeTime = lifeTime;
  damageRange = range;
  damageCooldown = cooldown;
  speed = flightsPerSecond;
  supplyLevel = level;
  movingDirection = Vec2(0);
  timer = 0;
  SetPosition(initial);
  PlayWeaponSound(throwingSound);
}

void OilGallonPresenter::SetMoving(Vec2 /*point*/, float movingSpeed) {
  const Vec3 back = initialPosition - targetPosition;
  // A throw with no length has no way back, and the test keeps it from dividing by zero. Thrown
  // from (0, 0) to (0, 4) with a speed of 2, the area drifts by (0, -2) a second.
  movingDirection = glm::length(back) < 1e-5f ? Vec2(0) : Vec2(back) / glm::length(back) * movingSpeed;
}

void OilGallonPresenter::OnUpdate() {
  timer += Time::Delta() * speed;
  // A long frame can carry timer past 1; the clamp stops the gallon at its target.
  SetPosition(glm::mix(initialPosition, targetPosition, std::clamp(timer, 0.0f, 1.0f)));
  if (timer < 1) return;
  timer = 0;
  Land();
}

void OilGallonPresenter::Land() {
  // Spawned through the supply that threw the gallon, even if a higher level has replaced it
  // since.
  const Ref<OilArea> area = owner->Spawn(oilArea, Vec2(targetPosition));
  area->Setup(damageRange, damageCooldown, areaLifeTime);
  // Levels count from 1 and the area's children from 0.
  area->SetDecorate(supplyLevel - 1);
  area->GetNode()->SetLocalScale(owner->ActualGallonScale());
  if (glm::dot(movingDirection, movingDirection) >= kNoDrift) area->SetMovingDirection(movingDirection);
  PlayWeaponSound(explodingSound);
  GetNode()->Destroy();
  SetEnabled(false);
}

}  // namespace Varrow

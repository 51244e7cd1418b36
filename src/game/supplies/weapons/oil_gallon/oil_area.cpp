/*
 * Runs a patch of burning oil on two clocks: timer spaces the strikes and lifeTimer ends the
 * patch. Setup must come first, since it sets both clocks and stops any drift; SetMovingDirection
 * therefore has to follow it. Damage comes from a circle query in Strike, not from trigger
 * callbacks.
 */
#include "game/supplies/weapons/oil_gallon/oil_area.h"

#include "engine/physics/physics.h"
#include "game/framework/ext/scene_node_ex.h"
#include "game/supplies/weapons/oil_gallon/supply_oil_gallon.h"

namespace Varrow {
namespace {

constexpr int kLevelLooks = SupplyUpgradeBase::kEvolvedLevel;

}  // namespace

void OilArea::Describe(Fields& fields) {
  fields("circleCollider", circleCollider).Required();
  fields("burningSound", burningSound);
}

void OilArea::Check(Problems& problems) const {
  // SetDecorate picks the look by child index, so a missing child would leave a level without one.
  problems.Require(GetNode()->ChildCount() == kLevelLooks, "an oil area has one child for the look of each level");
}

OilArea& OilArea::Setup(float range, float cooldown, float life) {
  damageCooldown = cooldown;
  damageRange = range;
  lifeTime = life;
  // A full timer passes the test in OnUpdate on the first frame.
  timer = damageCooldown;
  lifeTimer = 0;
  moving = false;
  movingDirection = Vec2(0);
  circleCollider->SetRadius(range);
  PlayWeaponSound(burningSound);
  Strike();
  return *this;
}

void OilArea::SetDecorate(int index) { Quorvel::SceneNodeEx::SetActiveChild(GetNode(), index); }

void OilArea::SetMovingDirection(Vec2 direction) {
  movingDirection = direction;
  moving = true;
}

void OilArea::OnUpdate() {
  const float deltaTime = Time::Delta();
  timer += deltaTime;
  lifeTimer += deltaTime;
  // Tested before the strike, so an area whose life has run out does not hit once more.
  if (lifeTimer > lifeTime) {
    Finish();
    return;
  }
  if (timer >= damageCooldown) {
    // The surplus is dropped, so strikes fall on whole frames: with a cooldown of 0.5 and frames
    // of 0.2 seconds they come 0.6 seconds apart.
    timer = 0;
    Strike();
  }
  if (moving) SetPosition(Vec2(Position()) + movingDirection * deltaTime);
}

void OilArea::Strike() { AttackCircle(Position(), damageRange, {.limit = kMaxTargets}); }

}  // namespace Varrow

/*
 * Throws gallons in a ring round the player, each of them an independent object that becomes an
 * oil area where it lands. The plain level throws the whole ring in one tick from a random angle;
 * the evolved one uses a Volley to throw them singly, starting from straight up, and makes the
 * areas drift. Both go through ThrowGallon, which copies the supply's current values into the
 * gallon, so later changes to those do not reach it in flight.
 */
#include "game/supplies/weapons/oil_gallon/supply_oil_gallon.h"

#include "engine/core/format.h"
#include "game/battle/arena/playground.h"
#include "game/battle/player/player_logic.h"
#include "game/data/helpers/vectors_2d.h"
#include "game/supplies/weapons/oil_gallon/oil_gallon_presenter.h"

namespace Varrow {
namespace {

// Whole degrees between two gallons of a ring: 7 gallons stand 51° apart.
int AngleStep(int count) { return count > 0 ? 360 / count : 0; }

}  // namespace

void SupplyOilGallon::Describe(Fields& fields) {
  WeaponSupplyBase::Describe(fields);
  fields("gallonTemplate", gallonTemplate).Required();
  fields("throwingCooldown", throwingCooldown).Positive();
  fields("throwingRange", throwingRange).AtLeast(0);
  fields("throwingSpeed", throwingSpeed).Positive();
  fields("gallonCount", gallonCount).AtLeast(1);
  fields("areaRange", areaRange).Positive();
  fields("areaLifetime", areaLifetime).Positive();
  fields("areaDamageCooldown", areaDamageCooldown).Positive();
}

std::string SupplyOilGallon::ToString() const {
  return Format("{0}: level: {1}, count:{2}, atkMul: {3}, cooldown:{4}", Ability::ToString(), level, gallonCount,
                atkMultiplier, ActualCooldown());
}

void SupplyOilGallon::OnAttach() {
  WeaponSupplyBase::OnAttach();
  throwingCooldownTimer.elapsed = ActualCooldown();  // the first throw comes on the first tick
  gallonScale = gallonTemplate->GetNode()->LocalScale();
}

void SupplyOilGallon::Tick(float deltaTime) {
  if (!throwingCooldownTimer.Tick(deltaTime, ActualCooldown())) return;

  const Vec2 from = PlayerPosition();
  // The angle may pass 360, which is harmless for a rotation: from 100 degrees, 7 gallons end at
  // 100 + 6 * 51 = 406, the same as 46.
  int angle = random.Next(0, 360);
  for (int i = 0; i < gallonCount; ++i, angle += AngleStep(gallonCount)) {
    ThrowGallon(from, static_cast<float>(angle));
  }
}

Ref<OilGallonPresenter> SupplyOilGallon::ThrowGallon(Vec2 from, float angle) {
  // The upward vector is turned clockwise: a range of 3 at 90 degrees gives an offset of (3, 0).
  const Vec3 offset = ExtensionMethods::RotateXY(Vec3(0, throwingRange, 0), angle, true);
  const Ref<OilGallonPresenter> gallon =
      ::Clone(gallonTemplate.Source(), Vec3(from, 0), Math::kNoRotation, Playground::Root());
  // The gallon shares ownership of this supply, so the supply itself must be held by a shared
  // pointer when it throws. The area's range and damage cooldown are passed as set, without
  // scaling.
  gallon->Setup(std::static_pointer_cast<SupplyOilGallon>(shared_from_this()), Vec3(from, 0), Vec3(from, 0) + offset,
                ActualAreaLifetime(), areaRange, areaDamageCooldown, ActualSpeed(), level);
  gallon->GetNode()->SetLocalScale(ActualGallonScale());
  return gallon;
}

void SupplyOilGallonEvolve::Describe(Fields& fields) {
  SupplyOilGallon::Describe(fields);
  fields("singleGallonInterval", singleGallonInterval).Positive();
  fields("areaMovingSpeedToPlayer", areaMovingSpeedToPlayer).AtLeast(0);
}

void SupplyOilGallonEvolve::OnAttach() {
  SupplyOilGallon::OnAttach();
  // Without this the plain level would go on throwing its full rings beside the single gallons.
  Logic().RemoveAbility<SupplyOilGallon>();
  // Tick is overridden, so this volley sets the pace and the timer filled by the base OnAttach
  // goes unused.
  volley = {};
  volley.Begin();  // the first gallon leaves one interval after the attach
}

void SupplyOilGallonEvolve::Tick(float deltaTime) {
  if (volley.Tick(deltaTime, ActualCooldown(), singleGallonInterval, static_cast<float>(gallonCount)) !=
      Volley::Step::Shoot) {
    return;
  }
  // The first shot counts as 1 and so gets angle 0; with 6 gallons the third flies at 60 * 2 = 120
  // degrees.
  const float angle = static_cast<float>(AngleStep(gallonCount) * (volley.ShotsFired() - 1));
  // The start is read for each gallon, so a moving player spreads the ring. The area drifts
  // towards the point its gallon was thrown from, not towards where the player is by then.
  ThrowGallon(PlayerPosition(), angle)->SetMoving(Vec2(0), areaMovingSpeedToPlayer);
}

}  // namespace Varrow

/*
 * Decides when arrows appear and when they go. The plain weapon counts down its cooldown in Tick
 * and starts each ring as a routine, which takes arrows one by one and sets them up. The evolved
 * weapon has no tick: it removes the plain one at attach, spawns its single arrow once ready and
 * finishes it at detach.
 */
#include "game/supplies/weapons/arrow/supply_arrow.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/scene/wait.h"
#include "game/battle/player/player_logic.h"
#include "game/battle/player/player_presenter.h"
#include "game/supplies/weapons/arrow/arrow_presenter.h"

namespace Varrow {

void SupplyArrow::Describe(Fields& fields) {
  WeaponSupplyBase::Describe(fields);
  fields("presenterTemplate", presenterTemplate).Required();
  fields("arrowCount", arrowCount).AtLeast(0);
  fields("cooldown", cooldown).Positive();
  fields("throwingInterval", throwingInterval).AtLeast(0);
  fields("speed", speed).Positive();
  fields("arrowScale", arrowScale);
  fields("lifetime", lifetime).Positive();
  fields("bouncersLayers", bouncersLayers).Required();
}

void SupplyArrow::Check(Problems& problems) const {
  WeaponSupplyBase::Check(problems);
  // Describe lets 0.5 through, but the loop in Ring then ends at its first test, since 1 is more
  // than 0.5.
  problems.Require(arrowCount >= 1, "a ring of fewer than one arrow fires none");
}

std::string SupplyArrow::ToString() const {
  return Format("{0}: level: {1}, ATK Mul: {2}s, cooldown: {3}", Ability::ToString(), level, atkMultiplier,
                ActualCooldown());
}

void SupplyArrow::OnDetach() {
  // A waiting ring holds the supply by a shared pointer, so it would go on firing after the detach
  // if it were not stopped.
  for (const RoutineHandle& ring : rings) ring.Stop();
  rings.clear();
  WeaponSupplyBase::OnDetach();
}

void SupplyArrow::Tick(float deltaTime) {
  // The timer starts at 0, so the first tick fires at once. The tick that uses up the wait only
  // returns: with a cooldown of 1 and ticks of 0.25, four ticks count down and the fifth fires.
  if (cooldownTimer > 0) {
    cooldownTimer -= deltaTime;
    return;
  }
  cooldownTimer = ActualCooldown();
  CreateArrows();
}

void SupplyArrow::CreateArrows() {
  // Rings can overlap when firing one takes longer than the cooldown, so several handles are kept.
  // Dropping the finished ones here stops the list from growing.
  std::erase_if(rings, [](const RoutineHandle& ring) { return !ring.Running(); });
  // The player runs it, so that it also ends with the player's object.
  rings.push_back(Player().Run(Ring(std::static_pointer_cast<SupplyArrow>(shared_from_this()))));
}

// The shared pointer is taken by value, which keeps the supply alive across the waits.
Routine SupplyArrow::Ring(Shared<SupplyArrow> supply) {
  const float startAngle = Random::Range(0.0f, 2 * Math::kPi);
  // Four arrows are 90 degrees apart, and the random start turns the whole ring.
  const float anglePerArrow = 2 * Math::kPi / supply->arrowCount;
  for (int i = 1; static_cast<float>(i) <= supply->arrowCount; ++i) {
    const float angle = anglePerArrow * static_cast<float>(i) + startAngle;
    const Vec2 direction(std::cos(angle), std::sin(angle));
    // The wait comes before the first arrow too: three arrows at 0.5 appear after 0.5, 1 and 1.5
    // seconds. The player's position is read after it, so the ring follows a moving player.
    co_await RealSeconds(supply->throwingInterval);
    const Ref<ArrowPresenter> arrow = supply->Take(supply->presenterTemplate, supply->PlayerPosition());
    arrow->GetNode()->SetLocalScale(supply->ActualArrowScale());
    arrow->Setup(direction);
  }
}

void SupplyArrowEvolved::Describe(Fields& fields) {
  WeaponSupplyBase::Describe(fields);
  fields("presenterTemplate", presenterTemplate).Required();
  fields("speed", speed).Positive();
  fields("rotateSpeed", rotateSpeed).Positive();
  fields("detectionRange", detectionRange).Positive();
  fields("stuckDetectionTime", stuckDetectionTime).Positive();
  fields("stuckReleaseTime", stuckReleaseTime).AtLeast(0);
  fields("detectionLayers", detectionLayers).Required();
}

std::string SupplyArrowEvolved::ToString() const {
  return Format("{0}: level: {1}, ATK Mul: {2}.", Ability::ToString(), level, atkMultiplier);
}

void SupplyArrowEvolved::OnAttach() {
  WeaponSupplyBase::OnAttach();
  // Removing the plain weapon also stops its unfinished rings, through its own OnDetach.
  Logic().RemoveAbility<SupplyArrow>();
}

void SupplyArrowEvolved::OnReady() {
  presenter = Spawn(presenterTemplate, PlayerPosition());
  presenter->Setup();
}

void SupplyArrowEvolved::OnDetach() {
  // There is no arrow yet if the detach comes before OnReady. Clearing the reference keeps a
  // second detach from finishing it again.
  if (presenter) presenter->Finish();
  presenter = nullptr;
  WeaponSupplyBase::OnDetach();
}

}  // namespace Varrow

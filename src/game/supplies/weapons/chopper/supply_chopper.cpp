/*
 * Shows and hides a ring of blades in turn, on one timer that is reset at each change of phase.
 * The rotor is cloned at attach and destroyed at detach, while its blades are reused in between:
 * hiding puts them in a pool, and showing takes from the pool before it spawns new ones.
 */
#include "game/supplies/weapons/chopper/supply_chopper.h"

#include "engine/core/format.h"
#include "game/battle/arena/playground.h"
#include "game/battle/player/player_logic.h"
#include "game/supplies/weapons/chopper/chopper_presenter.h"

namespace Varrow {

void SupplyChopper::Describe(Fields& fields) {
  WeaponSupplyBase::Describe(fields);
  fields("chopperTemplate", chopperTemplate).Required();
  fields("chopperPartTemplate", chopperPartTemplate).Required();
  fields("chopperCount", chopperCount).AtLeast(0);
  fields("cooldown", cooldown).Positive();
  fields("duration", duration).Positive();
  fields("speed", speed);
  fields("distance", distance).AtLeast(0);
  fields("forceToEnemy", forceToEnemy).AtLeast(0);
}

std::string SupplyChopper::ToString() const {
  return Format("{0}: level: {1}, count:{2}, atkMul: {3}, cooldown:{4}", Ability::ToString(), level, chopperCount,
                atkMultiplier, ActualCooldown());
}

void SupplyChopper::OnAttach() {
  WeaponSupplyBase::OnAttach();
  // Blades of an earlier attachment went with their rotor, so the pool starts out empty.
  chopperPartPool = ObjectPool<ChopperPresenterPart>(8);
  currentChopperParts.clear();
  currentChopperParts.reserve(8);
  isShowing = false;
  timer = ActualCooldown();  // so that the first tick shows the blades
  presenter = ::Clone(chopperTemplate.Source(), Vec3(PlayerPosition(), 0), Math::kNoRotation, Playground::Root());
  presenter->Setup(Owner());
  chopperPartScale = chopperPartTemplate->GetNode()->LocalScale();
}

void SupplyChopper::OnDetach() {
  WeaponSupplyBase::OnDetach();
  if (presenter) presenter->GetNode()->Destroy();  // with its blades
  currentChopperParts.clear();
}

void SupplyChopper::Tick(float deltaTime) {
  timer += deltaTime;
  if (isShowing) {
    if (timer < ActualDuration()) return;
    timer = 0;
    HidePresenter();
  } else if (timer >= ActualCooldown()) {
    timer = 0;
    ShowPresenter();
  }
}

void SupplyChopper::ShowPresenter() {
  isShowing = true;
  currentChopperParts.clear();
  // Comes before the check of the count, so the rotor turns even without blades.
  presenter->Show(ActualSpeed());
  // Also keeps a count of zero away from the division below.
  if (chopperCount <= 0) return;

  // The last gap takes the remainder: the seventh blade stands at 306°, which leaves 54° to the
  // first.
  const int step = 360 / chopperCount;  // whole degrees: 7 blades stand 51° apart
  const Vec2 center = presenter->Position();
  int angle = 0;
  for (int i = 0; i < chopperCount; ++i, angle += step) {
    const Vec2 position = center + Math::Rotate({0, 1}, static_cast<float>(angle)) * ActualDistance();
    Ref<ChopperPresenterPart> part = chopperPartPool.TryPop();
    if (part) {
      // A hidden blade stays on the turning rotor, so its old place no longer fits the ring and is
      // set anew.
      part->SetPosition(position);
      part->OnAttach(*this);
    } else {
      part = Spawn(chopperPartTemplate, position, presenter->GetNode());
    }
    part->GetNode()->SetUp(position - center);
    // Show hands this value to its routine, so it must be set first.
    part->SetTargetScale(ActualChopperPartScale());
    part->Show();
    currentChopperParts.push_back(part);
  }
}

void SupplyChopper::HidePresenter() {
  isShowing = false;
  presenter->Hide();
  for (const Ref<ChopperPresenterPart>& part : currentChopperParts) {
    if (!part) continue;
    part->Hide();
    // The blade may still be shrinking when it is taken out again; Show then stops that routine
    // and grows it from its current size.
    chopperPartPool.Push(part);
  }
  currentChopperParts.clear();
}

void SupplyChopperEvolved::OnAttach() {
  SupplyChopper::OnAttach();
  Logic().RemoveAbility<SupplyChopper>();
}

}  // namespace Varrow

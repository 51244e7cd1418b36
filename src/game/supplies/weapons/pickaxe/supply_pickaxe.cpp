/*
 * Drives two clones parented to the player's character: one plays the swing, the other deals the
 * damage. Attaching makes both and fills the timer; a tick then counts up, strikes once the
 * cooldown is full, and turns the striking node to the player's facing. Ticks use the clones, so
 * they need an attached supply.
 */
#include "game/supplies/weapons/pickaxe/supply_pickaxe.h"

#include "engine/core/format.h"
#include "game/battle/player/character_visual.h"
#include "game/battle/player/player_presenter.h"
#include "game/supplies/weapons/pickaxe/pickaxe_presenter.h"

namespace Varrow {

void SupplyPickaxe::Describe(Fields& fields) {
  WeaponSupplyBase::Describe(fields);
  fields("pickaxeVisualTemplate", pickaxeVisualTemplate).Required();
  fields("hitPresenterTemplate", hitPresenterTemplate).Required();
  fields("damageRange", damageRange).Positive();
  // The striker compares with half of this: 60 reaches 30 degrees to either side of the facing,
  // and 360 reaches all round.
  fields("damageAngle", damageAngle).Between(0, 360);
  fields("hitCooldown", hitCooldown).Positive();
  fields("forceToEnemy", forceToEnemy).AtLeast(0);
  fields("circleDamageRange", circleDamageRange).AtLeast(0);
}

std::string SupplyPickaxe::ToString() const {
  return Format("{0}: level: {1}, cooldown: {2}, range: {3}, atk multi: {4}", Ability::ToString(), level, hitCooldown,
                damageRange, atkMultiplier);
}

void SupplyPickaxe::OnAttach() {
  WeaponSupplyBase::OnAttach();
  const Ref<Node> character = Player().Visual()->GetNode();
  pickAxeVisual = ::Clone(pickaxeVisualTemplate, character);
  // It stays where its template puts it on the character.
  hitPresenter = ::Clone(hitPresenterTemplate, character);
  // Hit looks up its supply through Owner(), so the clone must be attached before the first
  // strike.
  hitPresenter->OnAttach(*this);
  hitPresenter->Setup();
  cooldownTimer.elapsed = ActualCooldown();  // the first strike comes on the first tick
}

void SupplyPickaxe::OnDetach() {
  WeaponSupplyBase::OnDetach();
  if (pickAxeVisual) pickAxeVisual->GetNode()->Destroy();
  if (hitPresenter) hitPresenter->Finish();
}

void SupplyPickaxe::Tick(float deltaTime) {
  cooldownTimer.elapsed += deltaTime;
  Player().UpdateCooldown(cooldownTimer.elapsed / ActualCooldown());
  if (cooldownTimer.elapsed >= ActualCooldown()) {
    // Time past the cooldown is dropped: 1.02 seconds against a cooldown of 1 restarts from 0, not
    // 0.02.
    cooldownTimer.elapsed = 0;
    pickAxeVisual->Hit();
    hitPresenter->Hit(damageRange, damageAngle, circleDamageRange);
  }
  Aim();
}

void SupplyPickaxe::Aim() {
  if (hitPresenter) hitPresenter->GetNode()->SetUp(Player().ForwardDirection());
}

Vec2 SupplyPickaxe::Knockback(const MessageData::AttackData& attack) const {
  return AwayFromPlayer(*attack.receiver, forceToEnemy);  // whichever way the blow came
}

}  // namespace Varrow

/*
 * Slows enemies that come near the player. The ability raises the slowdown factor in the player's
 * stats and keeps a cloned presenter on the player, whose trigger circle slows targets as they
 * enter and releases them as they leave.
 */
#include "game/supplies/abilities/spd_reduction.h"

#include "game/battle/player/player_presenter.h"
#include "game/data/info/player_stats.h"
#include "game/supplies/targets.h"

namespace Varrow {

void SpdReduction::Describe(Fields& fields) {
  Ability::Describe(fields);
  fields("slowdownPercentage", slowdownPercentage).Between(0, 1);
  fields("range", range).Positive();
  fields("presenterTemplate", presenterTemplate).Required();
}

void SpdReduction::OnAttach() {
  // The clamp keeps the speed that remains from going below zero: 0.95 plus 0.1 gives 1, not 1.05.
  Stats().enemySlowdownFactor = Math::Clamp01(Stats().enemySlowdownFactor + slowdownPercentage);
  presenter = ::Clone(presenterTemplate);
  presenter->Setup(*this, range);
  presenter->SetPosition(Player().Position());
}

void SpdReduction::OnDetach() {
  if (presenter) presenter->GetNode()->Destroy();
}

// Moving the clone on each tick is what makes the aura follow the player.
void SpdReduction::Tick(float /*deltaTime*/) { presenter->SetPosition(Player().Position()); }

void SpdReductionPresenter::Describe(Fields& fields) {
  fields("circleCollider", circleCollider).Required();
  fields("visual", visual);
}

void SpdReductionPresenter::Setup(SpdReduction& ability, float range) {
  owner = &ability;
  // The circle and the visual take the same range, so what is drawn matches what slows.
  circleCollider->SetRadius(range);
  if (visual) visual->SetLocalScale(range);
}

void SpdReductionPresenter::OnTriggerEnter(Shape& other) {
  const Ref<IDamageable> target = TargetOf(other);
  // An enemy is told the share of its speed that remains.
  if (target && owner) target->EnableSlowDown(1 - owner->Stats().enemySlowdownFactor);
}

void SpdReductionPresenter::OnTriggerExit(Shape& other) {
  if (const Ref<IDamageable> target = TargetOf(other)) target->DisableSlowdown();
}

}  // namespace Varrow

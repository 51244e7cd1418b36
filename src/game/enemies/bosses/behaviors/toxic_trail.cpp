/*
 * Shows a trail and drops a damage zone at the boss's position at intervals, until the run's time
 * is up. Both timers advance in OnUpdate, and only the lifetime one ends the run.
 */
#include "game/enemies/bosses/behaviors/toxic_trail.h"

#include "engine/render/trail_renderer.h"

namespace Varrow {

void BossBehavior_ToxicTrail::Describe(Fields& fields) {
  BossBehaviorBase::Describe(fields);
  fields("trail", trail).Required();
  fields("damageZoneTemplate", damageZoneTemplate).Required();
  fields("dropInternval", dropInternval).Positive();
  fields("lifeTime", lifeTime).Positive();
}

void BossBehavior_ToxicTrail::StartBehavior() {
  BossBehaviorBase::StartBehavior();
  trail->SetActive(true);
}

void BossBehavior_ToxicTrail::OnUpdate() {
  // With an interval of 1 and a run of 2.5 seconds, zones fall at about 1 and 2, and the next run
  // drops its first after another 0.5.
  dropTimer += Time::Delta();
  if (dropTimer > dropInternval) {
    dropTimer = 0;
    damageZonePool.Take(damageZoneTemplate, Position()).Setup(EntityType::BossEnemy, owner->SecondaryAtk());
  }
  lifetimeTimer += Time::Delta();
  if (lifetimeTimer > lifeTime) {
    lifetimeTimer = 0;
    EndBehavior();
  }
}

void BossBehavior_ToxicTrail::EndBehavior() {
  trail->SetActive(false);
  trail->Clear();
  BossBehaviorBase::EndBehavior();
}

}  // namespace Varrow

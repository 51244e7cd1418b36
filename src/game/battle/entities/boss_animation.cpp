/*
 * Drives a boss's animator by named triggers, with death as a lasting flag.
 */
#include "game/battle/entities/boss_animation.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene.h"

namespace Varrow {

void BossAnimation::Describe(Fields& fields) { fields("animator", animator).Required(); }

void BossAnimation::PlayDie() {
  ResetAllTriggers();
  animator->SetFlag("IsDead", true);
}

void BossAnimation::ResetAllTriggers() {
  for (const std::string_view trigger : {"Projectile", "SprintStart", "Sprint", "SprintEnd"}) {
    animator->ClearTrigger(trigger);
  }
}

void BossAnimation::Play(std::string_view trigger) {
  // Clearing first keeps an unused shooting or sprint trigger from firing after the newly
  // requested move.
  ResetAllTriggers();
  animator->SetTrigger(trigger);
}

}  // namespace Varrow

/*
 * Gives boss behaviors their common run cycle, in which being enabled means running. Starting
 * draws a target and raises an event, ending returns to idle and raises another, and stopping does
 * neither. Ticks of the owning state arrive by subscription from `Setup` on, whether or not the
 * behavior runs.
 */
#include "game/enemies/bosses/behaviors/boss_behavior_base.h"

#include "game/battle/entities/boss_visual.h"
#include "game/data/info/game_info.h"
#include "game/enemies/aiming.h"
#include "game/enemies/bosses/boss_state.h"

namespace Varrow {

void BossBehaviorBase::Describe(Fields& fields) {
  fields("applyAnimation", applyAnimation);
  fields("bossVisual", bossVisual).Required();
}

void BossBehaviorBase::OnCreate() {
  SetEnabled(false);
  random = RandomGenerator(GameInfo::RandomSeed());
}

void BossBehaviorBase::Setup(BossState& state, BossPresenterBase& boss) {
  ownerState = &state;
  owner = &boss;
  // State ticks may turn the boss to its target before the first run has drawn one.
  target = GetTarget();
  state.OnTick.Subscribe(this, [this](float deltaTime) { OnTickState(deltaTime); });
}

void BossBehaviorBase::StartBehavior() {
  SetEnabled(true);
  target = GetTarget();
  OnStartBehavior.Raise(*this);
}

void BossBehaviorBase::EndBehavior() {
  SetEnabled(false);
  Animate(&BossAnimation::PlayIdle);
  // Listeners find the behavior already disabled. An override that calls the base first does its
  // own cleanup after they have run.
  OnEndBehavior.Raise(*this);
}

void BossBehaviorBase::StopBehavior() {
  SetEnabled(false);
  StopRoutines();
}

Ref<Node> BossBehaviorBase::GetTarget() { return RandomPlayerNode(); }

void BossBehaviorBase::Animate(void (BossAnimation::*play)()) const {
  if (applyAnimation) (*bossVisual->anim.*play)();
}

void BossBehaviorBase::Face(Vec3 direction) const { bossVisual->UpdateFlip(direction); }

void BossBehaviorBase::FaceTarget() const { Face(ToTarget()); }

}  // namespace Varrow

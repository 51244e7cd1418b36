/*
 * Runs a set of behaviours side by side and reports when the whole set has finished. Start listens
 * to each behaviour and starts it; each end leads to a check whether one is still enabled, and the
 * last one leads to End. Start counts the runs, which MustRepeat compares with the wanted number.
 */
#include "game/enemies/bosses/boss_state.h"

#include <algorithm>

#include "game/enemies/bosses/behaviors/boss_behavior_base.h"

namespace Varrow {

void BossState::Describe(Fields& fields) {
  fields("weight", weight).AtLeast(1);
  fields("repeat", repeat).AtLeast(1);
  fields("startDelay", startDelay).AtLeast(0);
  fields("endDelay", endDelay).AtLeast(0);
  fields("behaviors", behaviors).Required();
}

void BossState::Check(Problems& problems) const {
  int moving = 0;
  for (const Ref<BossBehaviorBase>& behavior : behaviors) {
    problems.Require(static_cast<bool>(behavior), "a behaviour is missing");
    // A missing behaviour is reported and then passed over, so the count covers just those that
    // are there.
    if (behavior && behavior->MovesBoss()) ++moving;
  }
  problems.Require(moving <= 1, "{} behaviours would move the boss at once", moving);
}

void BossState::SetupState(BossPresenterBase& boss) {
  owner = &boss;
  for (const Ref<BossBehaviorBase>& behavior : behaviors) behavior->Setup(*this, boss);
}

void BossState::Start() {
  ++repeatCounter;
  for (const Ref<BossBehaviorBase>& behavior : behaviors) {
    behavior->OnEndBehavior.Subscribe(&*owner, [this](BossBehaviorBase&) { OnEndBehavior(); });
    behavior->StartBehavior();
  }
  OnStartState.Raise(*this);
}

void BossState::OnEndBehavior() {
  if (std::ranges::none_of(behaviors, [](const Ref<BossBehaviorBase>& each) { return each->Enabled(); })) End();
}

// Behaviours that have already ended get EndBehavior once more here, so it has to bear a second
// call. Unsubscribing first keeps that call from leading back into End, and leaves one
// subscription per run when Start subscribes again.
void BossState::End() {
  for (const Ref<BossBehaviorBase>& behavior : behaviors) {
    behavior->OnEndBehavior.Unsubscribe(&*owner);
    behavior->EndBehavior();
  }
  OnEndState.Raise(*this);
}

void BossState::StopState() {
  for (const Ref<BossBehaviorBase>& behavior : behaviors) behavior->StopBehavior();
}

void BossState::Tick(float deltaTime) const {
  if (running) OnTick.Raise(deltaTime);
}

}  // namespace Varrow

/*
 * Drives a boss through its states with delayed steps. StartNewState picks a state, StartState
 * waits and runs it, and its end comes back through StateEnded, which either runs it again or lets
 * LeaveState wait and pick the next. The steps hold pointers into `states`, so that vector must
 * not grow or shrink during the fight.
 */
#include "game/enemies/bosses/boss_state_machine.h"

#include <utility>

#include "game/battle/entities/boss_animation.h"
#include "game/battle/entities/boss_visual.h"
#include "game/data/info/game_info.h"
#include "game/framework/ext/random_ex.h"

namespace Varrow {

void BossPresenter_SimpleStateMachine::Describe(Fields& fields) {
  BossPresenterBase::Describe(fields);
  fields("stateChangeLogic", stateChangeLogic);
  fields("states", states).Required();
}

void BossPresenter_SimpleStateMachine::SetupBehaviour() {
  visual->anim->PlayIdle();
  random = RandomGenerator(GameInfo::RandomSeed());
  for (BossState& state : states) {
    state.OnEndState.Subscribe(this, [this](BossState& ended) { StateEnded(ended); });
    state.SetupState(*this);
  }
  StartNewState();
}

void BossPresenter_SimpleStateMachine::StartNewState() {
  switch (stateChangeLogic) {
    case StateChangeLogic::Random:
      return Schedule(StartState(&states.at(random.Next(static_cast<int>(states.size())))));
    case StateChangeLogic::WeightedRandom:
      return Schedule(StartState(&ChooseStateBasedOnProbability()));
    case StateChangeLogic::Sequential:
      return Schedule(StartState(&states.at(sequentialCurrentIndex)));
  }
}

BossState& BossPresenter_SimpleStateMachine::ChooseStateBasedOnProbability() {
  float total = 0;
  for (const BossState& state : states) total += static_cast<float>(state.Weight());
  const float drawn = Quorvel::RandomEx::Next(random, 0.0f, 1.0f) * total;
  float sum = 0;
  for (BossState& state : states) {
    sum += static_cast<float>(state.Weight());
    if (sum >= drawn) return state;
  }
  return states.back();
}

Routine BossPresenter_SimpleStateMachine::StartState(BossState* state) {
  // Set before the wait, so that OnUpdate ticks the state during its start delay too.
  currentState = state;
  state->Enter();
  co_await Seconds(state->StartDelay());
  state->Start();
}

void BossPresenter_SimpleStateMachine::StateEnded(BossState& state) {
  // With a repeat of 2 the counter is 1 after the first run, so the state starts again; after the
  // second it is 2 and the state is left. A dead boss schedules neither.
  if (!IsDead()) Schedule(state.MustRepeat() ? StartState(&state) : LeaveState(&state));
}

Routine BossPresenter_SimpleStateMachine::LeaveState(BossState* state) {
  // Lets the state have its full number of repeats when it is next chosen.
  state->ResetCounter();
  co_await Seconds(state->EndDelay());
  state->Exit();
  sequentialCurrentIndex = (sequentialCurrentIndex + 1) % states.size();
  StartNewState();
}

void BossPresenter_SimpleStateMachine::Schedule(Routine step) {
  const RoutineHandle started = Run(std::move(step));
  // Drops the handles of finished steps, so the list does not grow with the length of the fight.
  std::erase_if(steps, [](const RoutineHandle& handle) { return !handle.Running(); });
  steps.push_back(started);
}

void BossPresenter_SimpleStateMachine::OnUpdate() {
  if (currentState) currentState->Tick(Time::Delta());
}

void BossPresenter_SimpleStateMachine::Die() {
  BossPresenterBase::Die();
  // A step still waiting out a delay would otherwise start a state on a dead boss.
  for (const RoutineHandle& step : steps) step.Stop();
  for (BossState& state : states) state.StopState();
}

}  // namespace Varrow

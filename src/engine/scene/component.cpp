/*
 * Holds the calls a component makes on itself and hands the work on: enabling, starting and
 * removal to LifeCycle, routines to Fiber, idle steps to StepLists. The component keeps the flags
 * and routine handles that those classes act on.
 */
#include "engine/scene/component.h"

#include "engine/scene/fiber.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/step_lists.h"

Component::~Component() = default;

void Component::SetEnabled(bool value) {
  // Before OnCreate the flag is only stored; the Refresh that creates the component reads it.
  if (std::exchange(enabled, value) != value && created) LifeCycle::Refresh(*this);
}

RoutineHandle Component::Run(Routine routine) {
  if (!node->ActiveInHierarchy() || dying) return {};
  std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.Running(); });
  const std::shared_ptr<Fiber> fiber = Fiber::ForRoutine(std::move(routine));
  // Stored before the first advance, so that a StopRoutines call from inside the routine already
  // reaches it.
  routines.emplace_back(fiber);
  Fiber::Advance(fiber);
  return RoutineHandle(fiber);
}

void Component::StopRoutines() {
  while (!routines.empty()) {
    const RoutineHandle last = std::move(routines.back());
    // Taken off the list before Stop, since dying locals of the routine may call back into this
    // component and change the list.
    routines.pop_back();
    last.Stop();
  }
}

void Component::Remove(float delay, Clock clock) {
  if (node->IsTemplate()) throw std::logic_error("A template's " + ClassName() + " cannot be removed");
  LifeCycle::DestroyLater(nullptr, this, delay, clock);
}

void Component::RemoveImmediately() {
  if (node->IsTemplate()) throw std::logic_error("A template's " + ClassName() + " cannot be removed");
  LifeCycle::Destroy(*this);
}

void Component::EnsureStarted() {
  // `enabled` is not asked: a disabled component gets its OnStart here too, but joins the step
  // lists only once it runs.
  if (!started && created && !dying && node->ActiveInHierarchy()) LifeCycle::Start(*this);
}

void Component::WatchPlacement(bool duringSolverShow) {
  if (!std::exchange(watchesPlacement, true)) {
    node->watchers.push_back(this);
    node->WatchedBelow();
  } else if (hearsSolverShow == duringSolverShow) {
    return;
  } else if (hearsSolverShow) {
    // `solverShowWatchers` counts the watchers that hear solver moves, so a changed choice must
    // first take back its old count.
    --node->solverShowWatchers;
  }
  hearsSolverShow = duringSolverShow;
  if (duringSolverShow) ++node->solverShowWatchers;
}

void Component::OnPhysicsStep() { StepLists::NeverAgain(*this, Step::Physics); }
void Component::OnUpdate() { StepLists::NeverAgain(*this, Step::Update); }
void Component::OnLateUpdate() { StepLists::NeverAgain(*this, Step::LateUpdate); }

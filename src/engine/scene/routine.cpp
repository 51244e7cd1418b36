/*
 * Passes control between nested routines on one fiber: an awaited routine inherits its caller's
 * fiber, and its end hands the fiber back to that caller.
 */
#include "engine/scene/routine.h"

#include "engine/scene/fiber.h"

void Routine::promise_type::ReturnToCaller::await_suspend(std::coroutine_handle<promise_type> finished) const noexcept {
  finished.promise().fiber->SwitchTo(finished.promise().caller);
}

void Routine::promise_type::Suspend(std::coroutine_handle<> waiter, Wait wait) const {
  fiber->Suspend(waiter, std::move(wait));
}

void Routine::await_suspend(std::coroutine_handle<promise_type> caller) const {
  // Set before the switch, because the awaited frame needs both as soon as it runs.
  frame.promise().caller = caller;
  frame.promise().fiber = caller.promise().fiber;
  frame.promise().fiber->SwitchTo(frame);
}

void Routine::await_resume() const {
  if (frame && frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

bool RoutineHandle::Running() const { return fiber && !fiber->Ended(); }

void RoutineHandle::Stop() const {
  // The copy keeps the fiber alive through Stop, even if this handle is destroyed meanwhile.
  if (const std::shared_ptr<Fiber> stopped = fiber) stopped->Stop();
}

Wait RoutineHandle::operator co_await() const {
  return Until([handle = *this] { return !handle.Running(); });
}

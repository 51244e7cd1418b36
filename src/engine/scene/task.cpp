/*
 * Settles a task's shared outcome: Finish records it and resumes the waiters, which then read it
 * or get its exception.
 */
#include "engine/scene/task.h"

#include "engine/core/log.h"
#include "engine/scene/fiber.h"

namespace TaskDetail {

State::~State() {
  if (!observed) Log::Exception(failure);
}

void State::Finish(std::exception_ptr error) {
  done = true;
  failure = std::move(error);
  // The list is emptied first, so a resumed waiter cannot disturb the loop.
  for (const std::coroutine_handle<> waiter : std::exchange(waiters, {})) waiter.resume();
}

void State::RethrowFailure() {
  if (!failure) return;
  // Keeps the destructor from logging it.
  observed = true;
  std::rethrow_exception(failure);
}

void State::ResumeWhenDone(std::coroutine_handle<> waiter) { waiters.push_back(waiter); }
void State::ResumeAfter(std::coroutine_handle<> waiter, Wait wait) { Fiber::ForTask(waiter, std::move(wait)); }

}  // namespace TaskDetail

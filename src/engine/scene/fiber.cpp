#include "engine/scene/fiber.h"

#include <vector>

#include "engine/core/log.h"

namespace {

std::vector<std::shared_ptr<Fiber>>& Waiting() {
  static auto& waiting = *new std::vector<std::shared_ptr<Fiber>>;
  return waiting;
}

}  // namespace

void Fiber::RunDue(bool endOfFrame) {
  auto& waiting = Waiting();
  const size_t count = waiting.size();  // those that queue up meanwhile are for the next pass
  for (size_t i = 0; i < count; ++i) {
    if (waiting[i]->WaitIsOver(endOfFrame)) Advance(std::exchange(waiting[i], nullptr));
  }
  std::erase_if(waiting, [](const auto& fiber) { return !fiber || fiber->ended; });
}

std::shared_ptr<Fiber> Fiber::ForRoutine(Routine routine) {
  auto fiber = std::make_shared<Fiber>();
  if (routine.frame) routine.frame.promise().fiber = fiber.get();
  fiber->resumePoint = routine.frame;
  fiber->root = std::move(routine);
  return fiber;
}

void Fiber::ForTask(std::coroutine_handle<> waiter, Wait wait) {
  Waiting().emplace_back(std::make_shared<Fiber>())->Suspend(waiter, std::move(wait));
}

// Entering and leaving a nested routine come back through this loop, so that the stack stays flat.
void Fiber::Advance(const std::shared_ptr<Fiber>& fiber) {
  fiber->wait.reset();
  fiber->executing = true;
  while (fiber->resumePoint && !fiber->wait && !fiber->ended) std::exchange(fiber->resumePoint, nullptr).resume();
  fiber->executing = false;

  if (fiber->wait && !fiber->ended) return Waiting().push_back(fiber);
  fiber->Conclude();
}

void Fiber::Suspend(std::coroutine_handle<> waiter, Wait until) {
  resumePoint = waiter;
  wait = std::move(until);
}

void Fiber::Stop() {
  ended = true;
  if (!executing) Conclude();
}

// A condition is the game's code: it may throw, or stop its own routine.
bool Fiber::WaitIsOver(bool endOfFrame) {
  if (ended) return false;
  bool over = false;
  executing = true;
  try {
    over = wait->Over(endOfFrame);
  } catch (...) {
    Log::Exception();
    ended = root.has_value();
    over = true;  // a task cannot be stopped, so it goes on
  }
  executing = false;
  if (ended) Conclude();
  return over && !ended;
}

void Fiber::Conclude() {
  ended = true;
  wait.reset();
  const std::optional<Routine> finished = std::exchange(root, std::nullopt);  // its locals may call Stop as they die
  if (finished && finished->frame) Log::Exception(finished->frame.promise().failure);
}

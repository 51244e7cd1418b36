#pragma once

#include <coroutine>
#include <memory>
#include <optional>

#include "engine/scene/routine.h"

// One line of suspended execution: a routine with those nested in it, or a task during one wait.
class Fiber {
 public:
  // Resumes, in the order they began to wait, the fibers whose wait is over.
  static void RunDue(bool endOfFrame);

  static std::shared_ptr<Fiber> ForRoutine(Routine routine);
  static void ForTask(std::coroutine_handle<> waiter, Wait wait);

  // Runs until the next wait, and queues the fiber for it.
  static void Advance(const std::shared_ptr<Fiber>& fiber);

  void Suspend(std::coroutine_handle<> waiter, Wait wait);
  void SwitchTo(std::coroutine_handle<> next) { resumePoint = next; }
  void Stop();
  bool Ended() const { return ended; }

 private:
  bool WaitIsOver(bool endOfFrame);
  void Conclude();

  std::optional<Routine> root;
  std::coroutine_handle<> resumePoint;
  std::optional<Wait> wait;
  bool executing = false;
  bool ended = false;
};

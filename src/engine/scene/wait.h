#pragma once

#include <coroutine>
#include <functional>

// Something for a routine or a task to `co_await`. Make one with the functions below.
class [[nodiscard]] Wait {
 public:
  enum class Kind { NextFrame, EndOfFrame, Scaled, Unscaled, Real, Condition };

  explicit Wait(Kind kind, double deadline = 0, std::function<bool()> condition = {});

  // `endOfFrame` tells which of the frame's two passes is asking.
  bool Over(bool endOfFrame) const;

  bool await_ready() const { return kind == Kind::Condition && condition(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) {
    waiter.promise().Suspend(waiter, std::move(*this));
  }
  void await_resume() const {}

 private:
  Kind kind;
  int frame;
  double deadline;
  std::function<bool()> condition;
};

// A wait for time lasts at least until the next frame, even one of 0 seconds.
Wait NextFrame();
Wait EndOfFrame();  // after animation and layout, before destruction and drawing
Wait Seconds(float seconds);
Wait UnscaledSeconds(float seconds);
Wait RealSeconds(float seconds);
// Asks at once, then once a frame.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/scene/wait.h"

class Fiber;

// Timed behaviour written as straight-line code, owned by the component that runs it:
//
//   Routine Blink() {
//     while (true) {
//       sprite->SetEnabled(!sprite->Enabled());
//       co_await Seconds(0.2f);
//     }
//   }
//   ... Run(Blink());
//
// It can await a `Wait`, a `Task`, a `RoutineHandle`, or another `Routine`, which then runs as a part of it. Take
// arguments by value, and write it as a function: the captures of a lambda die before the routine does.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    struct ReturnToCaller {
      bool await_ready() const noexcept { return false; }
      void await_suspend(std::coroutine_handle<promise_type> finished) const noexcept;
      void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }
    void Suspend(std::coroutine_handle<> waiter, Wait wait) const;

    Fiber* fiber = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame, other.frame);
    return *this;
  }
  ~Routine() {
    if (frame) frame.destroy();
  }

  bool await_ready() const { return !frame; }
  void await_suspend(std::coroutine_handle<promise_type> caller) const;
  void await_resume() const;

 private:
  friend class Fiber;
  explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

  std::coroutine_handle<promise_type> frame;
};

// A started routine. Dropping the handle does not stop it; an empty handle is simply not running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<Fiber> fiber) : fiber(std::move(fiber)) {}

  bool Running() const;
  // Its local variables are destroyed now, or at its next wait if it is stopping itself.
  void Stop() const;

  Wait operator co_await() const;

 private:
  std::shared_ptr<Fiber> fiber;
};

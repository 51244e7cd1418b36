#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/scene/wait.h"

template <class T>
class Task;

namespace TaskDetail {

class State {
 public:
  State() = default;
  State(const State&) = delete;
  ~State();  // logs a failure that nobody awaited

  bool Done() const { return done; }
  bool Failed() const { return failure != nullptr; }
  void Finish(std::exception_ptr error);
  void RethrowFailure();
  void ResumeWhenDone(std::coroutine_handle<> waiter);

  static void ResumeAfter(std::coroutine_handle<> waiter, Wait wait);

 private:
  std::vector<std::coroutine_handle<>> waiters;
  std::exception_ptr failure;
  bool done = false;
  bool observed = false;
};

template <class T>
struct Result : State {
  std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

template <class T>
struct Returns {
  void return_value(T value) { result->value = std::move(value); }
  std::shared_ptr<Result<T>> result = std::make_shared<Result<T>>();
};

template <>
struct Returns<void> {
  void return_void() const {}
  std::shared_ptr<Result<void>> result = std::make_shared<Result<void>>();
};

}  // namespace TaskDetail

// Work that belongs to nobody. Calling the function runs it up to its first wait; nothing can stop it, so it holds
// scene things by `Ref` and takes arguments by value. What it throws goes to whoever awaits it, or else to the log.
template <class T = void>
class Task {
 public:
  struct promise_type : TaskDetail::Returns<T> {
    // Frees the frame first, so that the task's locals are gone when its waiters go on.
    struct Conclude {
      bool await_ready() const noexcept { return false; }
      void await_suspend(std::coroutine_handle<promise_type> finished) const noexcept {
        const auto state = std::move(finished.promise().result);
        const std::exception_ptr error = finished.promise().failure;
        finished.destroy();
        state->Finish(error);
      }
      void await_resume() const noexcept {}
    };

    Task get_return_object() { return Task(this->result); }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    Conclude final_suspend() const noexcept { return {}; }
    void unhandled_exception() { failure = std::current_exception(); }
    void Suspend(std::coroutine_handle<> waiter, Wait wait) const {
      TaskDetail::State::ResumeAfter(waiter, std::move(wait));
    }

    std::exception_ptr failure;
  };

  explicit Task(std::shared_ptr<TaskDetail::Result<T>> result) : result(std::move(result)) {}

  bool Done() const { return result->Done(); }
  bool Failed() const { return result->Failed(); }
  // The answer of a finished task. Throws what the task threw.
  T Result() const {
    result->RethrowFailure();
    if constexpr (!std::is_void_v<T>) return result->value.value();
  }

  bool await_ready() const { return Done(); }
  void await_suspend(std::coroutine_handle<> task) const { result->ResumeWhenDone(task); }
  // A routine may be gone by the time the task ends, so it asks each frame rather than being called back.
  void await_suspend(std::coroutine_handle<Routine::promise_type> routine) const {
    routine.promise().Suspend(routine, Until([state = result] { return state->Done(); }));
  }
  T await_resume() const { return Result(); }

 private:
  std::shared_ptr<TaskDetail::Result<T>> result;
};

// Turns a callback into a task. Copies share the one task; only the first answer counts.
template <class T = void>
class TaskSource {
 public:
  Task<T> GetTask() const { return Task<T>(result); }

  template <class... Value>
  void Complete(Value&&... value) const {
    if (result->Done()) return;
    const auto state = result;  // a waiter may destroy this source
    state->value.emplace(std::forward<Value>(value)...);
    state->Finish(nullptr);
  }
  void Fail(std::exception_ptr error) const {
    if (const auto state = result; !state->Done()) state->Finish(error);
  }

 private:
  std::shared_ptr<TaskDetail::Result<T>> result = std::make_shared<TaskDetail::Result<T>>();
};

#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/shared.h"

// The road to native plug-ins: calls by name one way, named messages the other.
namespace Bridge {

// An unknown class or method, a wrong argument list or a result of another type.
class Error : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

class Object;
using Value = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, Shared<Object>>;

// An object of a plug-in. It may be called from any thread, and any call may throw.
class Object {
 public:
  virtual ~Object() = default;

  // Arguments and the result keep their exact types: `billing->Call("consume", token)`, `ad->Call<bool>("isOnline")`.
  template <class Result = void, class... Args>
  Result Call(std::string_view method, const Args&... args) {
    const std::initializer_list<Value> arguments = {Pack(args)...};
    [[maybe_unused]] Value result = Invoke(method, {arguments.begin(), arguments.size()});
    if constexpr (!std::is_void_v<Result>) {
      if (!std::holds_alternative<Result>(result)) ThrowWrongResult(method);
      return std::get<Result>(std::move(result));
    }
  }

  virtual Value Invoke(std::string_view method, std::span<const Value> arguments) = 0;
  virtual std::string ToString() const = 0;  // names it in the log

 private:
  template <class T>
  static Value Pack(const T& argument) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      return std::string(argument);
    } else {
      return argument;
    }
  }
  [[noreturn]] void ThrowWrongResult(std::string_view method) const;
};

// Throws an Error for a class that no plug-in has registered, and whatever its factory throws.
Shared<Object> Create(std::string_view className);

// For plug-ins. An empty factory takes the class away again.
void RegisterClass(std::string className, std::function<Shared<Object>()> factory);

// From any thread. At the start of a frame, the message reaches the method that a component of the scene object of that
// name lists in Expose. Messages to one object keep their order, and wait for as long as it is missing or inactive.
void Send(std::string object, std::string method, std::optional<std::string> argument = {});

// For whoever runs the frames.
void DeliverMessages();

}  // namespace Bridge

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"

class Component;
class Node;

// What a message or a bound event can carry: nothing, or one plain value.
using Argument = std::variant<std::monostate, bool, int, float, std::string>;

// Handed to Component::Expose, to list methods by name:
//
//   methods("Back", [this] { Back(); });
//   methods("SelectTab", [this](int index) { SelectTab(index); });
//
// A method without a parameter ignores the argument; one with a parameter gets its default when there is none.
class Methods {
 public:
  using Call = std::function<void(const Argument&)>;

  // The method of that name, or an empty function.
  static Call Find(Component& component, std::string_view name);

  template <class Method>
  void operator()(std::string_view name, Method method) {
    if (name == wanted) found = Adapt(std::function(std::move(method)));
  }

 private:
  explicit Methods(std::string_view wanted) : wanted(wanted) {}

  static Call Adapt(std::function<void()> method);
  template <class Parameter>
  static Call Adapt(std::function<void(Parameter)> method) {
    return [method = std::move(method)](const Argument& argument) {
      std::remove_cvref_t<Parameter> value{};
      Unpack(argument, value);
      method(value);
    };
  }
  // These throw for an argument of another kind.
  static void Unpack(const Argument& argument, bool& value);
  static void Unpack(const Argument& argument, int& value);
  static void Unpack(const Argument& argument, float& value);
  static void Unpack(const Argument& argument, std::string& value);

  std::string_view wanted;
  Call found;
};

// One call that a template binds to an event. Every object also answers to "SetActive" and "Destroy".
struct BoundCall {
  static bool IsBuiltIn(std::string_view method);
  // Does nothing when the target is gone. The authored argument wins over the one that was raised.
  void Invoke(const Argument& raised) const;

  Ref<Node> node;
  Ref<Component> component;  // none for a built-in method
  std::string method;
  Argument argument;
};

// An event that can be an authored field: the template's calls run first, then the handlers added by code.
// A clone gets the calls and none of the handlers.
template <class... Args>
class BindableEvent : public Event<Args...> {
 public:
  void Raise(Args... args) const {
    const Event<Args...> handlers = *this;  // a call may destroy this event
    for (const BoundCall& call : std::vector(calls)) call.Invoke(Pack(args...));
    handlers.Raise(args...);
  }
  void RaiseGuarded(Args... args) const {
    const Event<Args...> handlers = *this;
    for (const BoundCall& call : std::vector(calls)) Guarded([&] { call.Invoke(Pack(args...)); });
    handlers.RaiseGuarded(args...);
  }
  bool Empty() const { return calls.empty() && Event<Args...>::Empty(); }

  std::vector<BoundCall> calls;

 private:
  static Argument Pack(const Args&... args) {
    if constexpr (sizeof...(Args) == 1 && std::is_constructible_v<Argument, const Args&...>) {
      return Argument(args...);
    } else {
      return {};
    }
  }
};

/*
 * Turns a method name and a loosely typed argument into a call on a component. A Methods object
 * goes through Component::Expose, keeps the function whose name matches, and converts the argument
 * only when that function is called.
 */
#include "engine/scene/methods.h"

#include <stdexcept>

#include "engine/scene/node.h"

namespace {

template <class T>
void UnpackAs(const Argument& argument, T& value) {
  // Without an argument the value stays what the caller put there: a zeroed parameter, or true for
  // SetActive.
  if (std::holds_alternative<std::monostate>(argument)) return;
  if (!std::holds_alternative<T>(argument)) throw std::invalid_argument("A method got an argument of the wrong kind");
  value = std::get<T>(argument);
}

}  // namespace

Methods::Call Methods::Find(Component& component, std::string_view name) {
  Methods methods(name);
  methods("SetEnabled", [&component](bool enabled) { component.SetEnabled(enabled); });
  // Comes second, so a component that exposes its own SetEnabled replaces this one: the last match
  // wins.
  component.Expose(methods);
  return std::move(methods.found);
}

Methods::Call Methods::Adapt(std::function<void()> method) {
  return [method = std::move(method)](const Argument&) { method(); };
}

void Methods::Unpack(const Argument& argument, bool& value) { UnpackAs(argument, value); }
void Methods::Unpack(const Argument& argument, int& value) { UnpackAs(argument, value); }
void Methods::Unpack(const Argument& argument, std::string& value) { UnpackAs(argument, value); }

void Methods::Unpack(const Argument& argument, float& value) {
  // An int is widened, so 3 reaches a float parameter as 3.0; a float for an int parameter throws.
  const int* const whole = std::get_if<int>(&argument);
  UnpackAs(whole ? Argument(static_cast<float>(*whole)) : argument, value);
}

bool BoundCall::IsBuiltIn(std::string_view method) { return method == "SetActive" || method == "Destroy"; }

void BoundCall::Invoke(const Argument& raised) const {
  const Argument& value = std::holds_alternative<std::monostate>(argument) ? raised : argument;
  if (component) return Methods::Find(*component, method)(value);
  // A component that was set and has since gone ends the call here, or it would fall through to
  // the node.
  if (!node || component.Lifetime().WasSet()) return;
  if (method == "Destroy") return node->Destroy();
  bool active = true;
  UnpackAs(value, active);
  node->SetActive(active);
}

/*
 * Keeps one record per component class: its name, execution order, factory and a cache of cast
 * offsets. Of makes the record on first use and never frees it, so references to it stay valid
 * until the program ends. Cast gives each pair of target and pointer type one number for the whole
 * program and uses it as the index into the offsets of each class.
 */
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/type_name.h"

class Component;

enum class Step { Physics, Update, LateUpdate };
// Must match the number of steps. A further step also needs another -1 in Component's `stepSlots`,
// where a missing entry would become 0, a real slot.
inline constexpr int kStepCount = 3;

// What the scene knows about one component class.
class ComponentClass {
 public:
  template <class T>
  static ComponentClass& Of() {
    static ComponentClass& type =
        *new ComponentClass(TypeName<T>(), T::kExecutionOrder, [] { return std::unique_ptr<Component>(new T); });
    return type;
  }

  // Where `T` lies inside a component is the same for the whole class, so one dynamic_cast answers for good.
  template <class T, class Instance>
  T* Cast(Instance* component) {
    static const size_t target = NextCastTarget();
    if (target >= offsets.size()) offsets.resize(target + 1, kUnknown);
    char* const start = reinterpret_cast<char*>(component);
    // A failed cast is remembered as well, as kUnrelated, so the dynamic_cast is not repeated for
    // classes without a `T`.
    if (offsets[target] == kUnknown) {
      const T* const part = dynamic_cast<T*>(component);
      offsets[target] = part ? static_cast<int>(reinterpret_cast<const char*>(part) - start) : kUnrelated;
    }
    return offsets[target] == kUnrelated ? nullptr : reinterpret_cast<T*>(start + offsets[target]);
  }

  const std::string name;
  const int executionOrder;
  std::unique_ptr<Component> (*const create)();
  std::array<bool, kStepCount> lacksStep{};

 private:
  static constexpr int kUnknown = std::numeric_limits<int>::max();
  static constexpr int kUnrelated = std::numeric_limits<int>::min();

  ComponentClass(std::string name, int executionOrder, std::unique_ptr<Component> (*create)())
      : name(std::move(name)), executionOrder(executionOrder), create(create) {}

  static size_t NextCastTarget() {
    static size_t count = 0;
    return count++;
  }

  std::vector<int> offsets;
};

#pragma once

// `CommonEx` is in three files; this one brings the other two.

#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "game/framework/ext/common_ex_lists.h"
#include "game/framework/ext/common_ex_texts.h"

namespace Quorvel::CommonEx {

// Calls each subscriber on its own: what one throws is logged, and the next one runs.
template <class AnyEvent, class... Args>
void SafeInvoke(const AnyEvent& event, Args&&... args) {
  event.RaiseGuarded(std::forward<Args>(args)...);
}

// Halves go to the even neighbour; an infinite value gives the smallest int.
inline int ToInt(float value) { return Math::RoundToInt(value); }

// Both ends are included.
template <class Number>
constexpr bool Between(Number x, std::type_identity_t<Number> min, std::type_identity_t<Number> max) {
  return min <= x && x <= max;
}

// Flags are enumerators or integers, read as 32 bits.
constexpr bool IsFlagOn(auto value, auto flag) {
  return (static_cast<int32_t>(value) & static_cast<int32_t>(flag)) != 0;
}
constexpr int32_t AddFlag(auto value, auto flag) { return static_cast<int32_t>(value) | static_cast<int32_t>(flag); }
constexpr int32_t RemoveFlag(auto value, auto flag) {
  return static_cast<int32_t>(value) & ~static_cast<int32_t>(flag);
}

// How many of the enumeration's named values share a bit with this one.
template <Enumeration E>
int GetFlagsCount(E value) {
  return static_cast<int>(std::ranges::count_if(EnumValues<E>(), [&](E flag) { return IsFlagOn(value, flag); }));
}

// Takes a `Ref`, a `Shared` or a pointer, and answers the same kind: empty when the object is missing or no `T`.
template <class T, class Holder>
auto As(const Holder& object) {
  if constexpr (std::is_pointer_v<Holder>) {
    return dynamic_cast<T*>(object);
  } else {
    return object.template As<T>();
  }
}

template <class T, class Holder>
bool IsTypeOf(const Holder& object) {
  return static_cast<bool>(As<T>(object));
}

// Whether `Type` is `BaseType` or derives from it.
template <class Type, class BaseType>
constexpr bool IsSameTypes() {
  return std::is_same_v<Type, BaseType> || std::is_base_of_v<BaseType, Type>;
}
bool IsSameTypes(const std::type_info& type, const std::type_info& baseType);

}  // namespace Quorvel::CommonEx

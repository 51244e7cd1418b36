#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Nimbra {

// A value of a type that the plug-in's objects do not take, such as a 16-bit number or an enumeration. A builder
// leaves its member out, without a word.
struct Unsent {
  bool operator==(const Unsent&) const = default;
};

using ParamValue = std::variant<std::monostate, std::string_view, float, double, int32_t, int64_t, bool, Unsent>;

// A value of a flat JSON object, good for one call: it does not own its text. A member without a value (`{}`) is left
// out. A number keeps its own type: it is never widened into one that the plug-in takes.
struct Param : ParamValue {
  Param() = default;
  Param(std::string_view text) : ParamValue(text) {}
  Param(const char* text) : ParamValue(text ? std::string_view(text) : std::string_view()) {}
  Param(const std::string& text) : ParamValue(std::string_view(text)) {}

  template <class T>
  requires std::is_arithmetic_v<T> || std::is_enum_v<T> Param(T value) : ParamValue(Sent(value)) {}

 private:
  template <class T>
  static constexpr bool kIs64Bits = sizeof(T) == 8 && (std::is_same_v<T, long> || std::is_same_v<T, long long>);

  template <class T>
  static ParamValue Sent(T value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, double>) {
      return value;
    } else if constexpr (std::is_same_v<T, int>) {
      return int32_t{value};
    } else if constexpr (kIs64Bits<T>) {
      return int64_t{value};
    } else {
      return Unsent();
    }
  }
};

// Keys and values in turn: {"level", 3, "mode", "trial"}.
using Params = std::initializer_list<Param>;

// Texts by key, in the order they are sent.
using TextPairs = std::vector<std::pair<std::string, std::string>>;

}  // namespace Nimbra

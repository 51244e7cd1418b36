#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/enum_names.h"
#include "engine/core/strings.h"

// A malformed pattern or number format, or a placeholder without an argument.
class FormatError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// Anything that can be put into a text. No form depends on the locale.
class FormatArgument {
 public:
  template <std::integral Integer>
  FormatArgument(Integer number) {
    if constexpr (std::same_as<Integer, bool>) {
      value = std::string(number ? "True" : "False");
    } else if constexpr (std::same_as<Integer, char>) {
      value = std::string(1, number);
    } else if constexpr (std::signed_integral<Integer>) {
      value = static_cast<int64_t>(number);
    } else {
      value = static_cast<uint64_t>(number);
    }
  }
  FormatArgument(float number) : value(number) {}
  FormatArgument(double number) : value(number) {}
  FormatArgument(const char* text) : value(std::string(text ? text : "")) {}
  FormatArgument(std::string_view text) : value(std::string(text)) {}
  FormatArgument(std::string text) : value(std::move(text)) {}
  template <Enumeration E>
  FormatArgument(E named) : value(EnumName(named)) {}
  template <class T>
  FormatArgument(const std::optional<T>& maybe) : FormatArgument(maybe ? FormatArgument(*maybe) : "") {}
  template <class T>
  requires requires(const T& object) { object.ToString(); }
  FormatArgument(const T& object) : value(std::string(object.ToString())) {}

  std::string Render(std::string_view numberFormat) const;

 private:
  std::variant<std::string, int64_t, uint64_t, float, double> value;
};

// Without a format: 42, 0.1, 50 (the shortest that reads back), True, an enumerator's name, an object's ToString(),
// nothing for an empty optional. Number formats round decimal halves away from zero:
//
//   "D2"      07        whole numbers only, padded with zeros
//   "X4"      00FF      whole numbers only; "x" for lower case
//   "F1"      1234.5
//   "N0"      1,235
//   "00.0#"   05.5      "0" is a digit, "#" a digit unless it is a needless zero; other characters stand as they are
//   "0,0"     12,345    a comma between digits groups the thousands
//   "0,.#K"   12.3K     each comma after the last whole digit divides by 1000
inline std::string ToText(const FormatArgument& value, std::string_view numberFormat = {}) {
  return value.Render(numberFormat);
}

// For a number of arguments that is known only at run time.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

// Fills "{0}", "{1:D2}" and "{2,-8}" (padded to a width; negative aligns left). "{{" and "}}" are single braces.
// Unlike fmt's, the pattern may come from data: a faulty one throws a FormatError. Spare arguments are ignored.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::initializer_list<FormatArgument> arguments = {FormatArgument(args)...};
  return FormatList(pattern, {arguments.begin(), arguments.size()});
}

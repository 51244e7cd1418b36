/*
 * Renders numbers and fills placeholders without consulting a locale. FormatList scans the pattern
 * and hands what stands between braces to FillPlaceholder, which has the argument render itself.
 * RenderNumber then picks a lettered format or has ReadLayout parse a custom one, and Apply
 * carries either out on a Decimal. Rounding and grouping thus happen on decimal text and not in
 * floating point, except that hexadecimal goes straight to fmt.
 */
#include "engine/core/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/utf8.h"

namespace {

constexpr int kWidestField = 1000;

// A number as decimal digits, so that rounding sees 0.15 as it was written and not as its nearest binary fraction.
class Decimal {
 public:
  // From the form "-12.5" or "1.25e+20".
  explicit Decimal(std::string_view text) : negative(text.starts_with('-')) {
    text.remove_prefix(negative ? 1 : 0);
    const size_t exponent = std::min(text.find('e'), text.size());
    const std::string_view mantissa = text.substr(0, exponent);
    digits = Strings::Replace(mantissa, ".", "");
    // "12.5" becomes the digits 125 with the point at 2; "1.25e+20" becomes 125 with the point at
    // 21, beyond the digits, until Round fills in the zeros.
    point = static_cast<int>(std::min(mantissa.find('.'), mantissa.size()));
    if (exponent < text.size()) point += Strings::ParseInt(text.substr(exponent + 1)).value();
  }

  // May leave the point below zero, so Round has to follow before Whole or Fraction cuts the
  // digits there.
  void DivideByThousand() { point -= 3; }

  // Afterwards there are exactly that many digits behind the point, and at least one before it.
  void Round(int decimals) {
    // The extra zero stops the carry within the string. For 9.96 at one decimal, 0996 is cut to
    // 099 and carries to 100, with the point at 2: 10.0.
    const int padding = std::max(0, -point) + 1;  // with room for a carry
    digits.insert(0, padding, '0');
    point += padding;
    const size_t kept = point + decimals;
    bool carry = kept < digits.size() && digits[kept] >= '5';
    digits.resize(kept, '0');
    for (auto digit = digits.rbegin(); carry; ++digit) {
      carry = *digit == '9';
      *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
  }

  // Asked after rounding, so that -0.001 at two decimals reads "0.00" and not "-0.00".
  bool Negative() const { return negative && digits.find_first_not_of('0') != digits.npos; }

  // Zero has no digits of its own here: with leastDigits 0 the result is empty, and 0.5 under
  // "#.0" reads ".5".
  std::string Whole(size_t leastDigits) const {
    std::string whole = digits.substr(0, point);
    whole.erase(0, whole.find_first_not_of('0'));
    return whole.insert(0, leastDigits - std::min(leastDigits, whole.size()), '0');
  }

  std::string Fraction(size_t leastDigits) const {
    std::string fraction = digits.substr(point);
    while (fraction.size() > leastDigits && fraction.ends_with('0')) fraction.pop_back();
    return fraction;
  }

 private:
  bool negative;
  std::string digits;
  int point;  // how many of the digits stand before it
};

// What a format such as "0,.0#K" asks for.
struct Layout {
  // These two view the format string, which must outlive the layout.
  std::string_view prefix;
  std::string_view suffix;
  int leastWholeDigits = 0;
  int leastDecimals = 0;
  int mostDecimals = 0;
  // While the format is being read, this counts the commas since the last whole digit.
  int thousandsDivided = 0;
  bool grouped = false;
};

[[noreturn]] void ThrowBadFormat(std::string_view format) {
  throw FormatError(fmt::format("\"{}\" is no format for this number", format));
}

Layout ReadLayout(std::string_view format) {
  if (format.find_first_of("0#") == format.npos) ThrowBadFormat(format);
  const size_t first = format.find_first_of("0#.");
  const size_t end = std::min(format.find_first_not_of("0#.,", first), format.size());
  Layout layout{.prefix = format.substr(0, first), .suffix = format.substr(end)};
  // The digit places must form one run; "0-0" is refused.
  if (layout.suffix.find_first_of("0#") != format.npos) ThrowBadFormat(format);
  bool behindPoint = false;
  for (const char c : format.substr(first, end - first)) {
    if (c == '.') {
      behindPoint = true;
    } else if (c == ',') {
      if (!behindPoint) ++layout.thousandsDivided;
    } else if (behindPoint) {
      ++layout.mostDecimals;
      // A zero makes the places before it obligatory too: "0.#0" shows at least two decimals.
      if (c == '0') layout.leastDecimals = layout.mostDecimals;
    } else {
      // A digit after a comma shows that the comma was for grouping, so the count starts again.
      // "0,0" ends grouped and undivided, "0,.#K" ends with one division.
      if (std::exchange(layout.thousandsDivided, 0) > 0) layout.grouped = true;
      // A "#" counts towards the minimum once a "0" stands before it: "#0#" asks for two digits.
      if (c == '0' || layout.leastWholeDigits > 0) ++layout.leastWholeDigits;
    }
  }
  return layout;
}

std::string Apply(const Layout& layout, Decimal number) {
  // Division comes before rounding, or the digits it moves behind the point would miss the cut:
  // 12345 under "0,.#K" must first be 12.345 to give 12.3.
  for (int i = 0; i < layout.thousandsDivided; ++i) number.DivideByThousand();
  number.Round(layout.mostDecimals);
  std::string whole = number.Whole(layout.leastWholeDigits);
  // Working from the right keeps the positions still to come valid: 1234567, then 1234,567, then
  // 1,234,567.
  for (int at = static_cast<int>(whole.size()) - 3; layout.grouped && at > 0; at -= 3) whole.insert(at, ",");
  const std::string fraction = number.Fraction(layout.leastDecimals);
  // The sign goes before the prefix, so -5 under "$0" reads "-$5".
  return fmt::format("{}{}{}{}{}{}", number.Negative() ? "-" : "", layout.prefix, whole, fraction.empty() ? "" : ".",
                     fraction, layout.suffix);
}

// A count, as in a placeholder or a format: digits only.
std::optional<int> ReadCount(std::string_view text) {
  if (text.find_first_not_of("0123456789") != text.npos) return std::nullopt;
  const std::optional<int> count = Strings::ParseInt(text);
  // An empty optional compares less than any number, so a failed parse passes the test and is
  // returned as the empty optional it is.
  return count <= kWidestField ? count : std::nullopt;
}

template <class Number>
std::string RenderNumber(Number number, std::string_view format) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  // The comparison also catches negative zero, which would otherwise print its sign.
  const std::string plain = number == 0 ? "0" : fmt::to_string(number);
  if (format.empty()) return plain;

  const char letter = format.front();
  const std::optional<int> count = ReadCount(format.substr(1));
  // A known letter followed by anything but a count is taken as literal text in a layout: 5 under
  // "F0.0" reads "F5.0".
  if (!Strings::Contains("DdXxFfNn", format.substr(0, 1)) || (format.size() > 1 && !count)) {
    return Apply(ReadLayout(format), Decimal(plain));
  }
  if (Strings::Contains("FfNn", format.substr(0, 1))) {
    const int decimals = count.value_or(2);
    const bool grouped = letter == 'N' || letter == 'n';
    return Apply({.leastWholeDigits = 1, .leastDecimals = decimals, .mostDecimals = decimals, .grouped = grouped},
                 Decimal(plain));
  }
  if constexpr (std::is_integral_v<Number>) {
    const int width = std::max(1, count.value_or(1));
    // In hexadecimal the sign uses up a place of the width, unlike in "D": -255 is "-0FF" under
    // "X4" but "-0255" under "D4".
    if (letter == 'X') return fmt::format("{:0{}X}", number, width);
    if (letter == 'x') return fmt::format("{:0{}x}", number, width);
    return Apply({.leastWholeDigits = width}, Decimal(plain));
  }
  // Reached by float and double with "D" or "X".
  ThrowBadFormat(format);
}

// `inside` is what stands between the braces. None when it is malformed or its argument is missing.
std::optional<std::string> FillPlaceholder(std::string_view inside, std::span<const FormatArgument> arguments) {
  const size_t colon = inside.find(':');
  const std::string_view head = inside.substr(0, colon);
  // Searched for in the head alone, because the number format may hold commas itself, as in
  // "0:0,0".
  const size_t comma = head.find(',');
  const std::optional<int> index = ReadCount(head.substr(0, comma));
  const std::optional<int> width = comma == head.npos ? 0 : Strings::ParseInt(head.substr(comma + 1));
  // A width that failed to parse is an empty optional, which compares below the lower limit and is
  // refused here as well.
  if (!index || *index >= std::ssize(arguments) || width < -kWidestField || width > kWidestField) return std::nullopt;

  std::string text = arguments[*index].Render(colon == inside.npos ? "" : inside.substr(colon + 1));
  // Pads by Utf8::Length and not by bytes; text wider than the field is left whole.
  if (*width != 0) text.insert(*width > 0 ? 0 : text.size(), std::max(0, std::abs(*width) - Utf8::Length(text)), ' ');
  return text;
}

}  // namespace

std::string FormatArgument::Render(std::string_view numberFormat) const {
  return std::visit(
      [&]<class T>(const T& held) {
        if constexpr (std::is_arithmetic_v<T>) {
          return RenderNumber(held, numberFormat);
        } else {
          return held;
        }
      },
      value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
  std::string text;
  for (size_t at = 0; at < pattern.size(); ++at) {
    const char c = pattern[at];
    if (c != '{' && c != '}') {
      text += c;
    } else if (at + 1 < pattern.size() && pattern[at + 1] == c) {
      text += pattern[++at];
    } else {
      // A lone "}" gets no closing position and so ends in the exception below. The first "}"
      // closes a placeholder, so a number format can't contain one.
      const size_t close = c == '{' ? pattern.find('}', at) : pattern.npos;
      std::optional<std::string> filled;
      if (close != pattern.npos) filled = FillPlaceholder(pattern.substr(at + 1, close - at - 1), arguments);
      if (!filled) throw FormatError(fmt::format("Can't fill \"{}\" with {} argument(s)", pattern, arguments.size()));
      text += *filled;
      at = close;
    }
  }
  return text;
}

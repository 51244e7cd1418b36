/*
 * Shortens amounts to K, M and B texts, reads the number out of a price and interpolates between
 * 64-bit integers. Both ToKMB overloads start from Compact, and the 64-bit one then trims digits
 * through CleanNumber.
 */
#include "game/data/helpers/numbers.h"

#include <cmath>
#include <limits>

#include "engine/core/format.h"
#include "game/framework/ext/common_ex_texts.h"

namespace ExtensionMethods {

namespace {

std::string Compact(int64_t number) {
  // Testing both bounds avoids an absolute value, which would overflow for the lowest int64_t.
  const auto within = [number](int64_t bound) { return -bound <= number && number <= bound; };
  if (within(999)) return ToText(number);
  if (within(999'999)) return ToText(number, "0,.#K");
  if (within(999'999'999)) return ToText(number, "0,,.##M");
  return ToText(number, "0,,,.###B");
}

}  // namespace

std::string ToKMB(int number) { return Compact(number); }

std::string ToKMB(int64_t number) {
  const std::string text = Compact(number);
  // Plain numbers end at "-999", four characters, so from five on the last one is a suffix. It is
  // taken off for the cut and put back: "2.147B" becomes "2.147", "2.14" and then "2.14B".
  if (text.size() < 5) return text;
  return CleanNumber(std::string_view(text).substr(0, text.size() - 1)) + text.back();
}

std::string CleanNumber(std::string_view number) {
  constexpr size_t kKept = 3;
  const size_t point = number.find('.');
  // Without a point, find gives npos, which is above kKept, so the whole text is kept.
  return std::string(number.substr(0, point >= kKept ? point : kKept + 1));
}

float CurrencyToValue(std::string_view price) {
  using namespace Quorvel::CommonEx;
  return price.empty() ? 0 : ToFloat(SubString(price, 1, static_cast<int>(price.size())));
}

int64_t Lerp(int64_t from, int64_t to, float t) {
  // The difference of two int64_t values can exceed 64 bits, so it is taken in floating point.
  const float span = static_cast<float>(static_cast<long double>(to) - static_cast<long double>(from));
  const float value = span * t + static_cast<float>(from);
  // Casting a float outside the int64_t range is undefined. Such values, and NaN, which fails the
  // comparison, give the lowest int64_t instead.
  return std::abs(value) < 0x1p63f ? static_cast<int64_t>(value) : std::numeric_limits<int64_t>::min();
}

}  // namespace ExtensionMethods

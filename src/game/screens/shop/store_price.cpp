#include "game/screens/shop/store_price.h"

#include <cmath>

namespace Varrow {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSeparator(char c) { return c == '.' || c == ',' || c == '\''; }

// A blank may part groups of digits too ("1 299,00"): the plain one, the no-break one and the narrow one.
size_t BlankAt(std::string_view text, size_t at) {
  if (text.substr(at, 1) == " ") return 1;
  if (text.substr(at, 2) == "\xC2\xA0") return 2;
  if (text.substr(at, 3) == "\xE2\x80\xAF") return 3;
  return 0;
}

std::string Grouped(std::string digits, std::string_view separator) {
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, separator);
  return digits;
}

}  // namespace

std::optional<std::string> InStoreFormat(std::string_view formatted, double amount) {
  const size_t begin = formatted.find_first_of("0123456789");
  if (begin == std::string_view::npos || !std::isfinite(amount) || amount < 0) return std::nullopt;

  // The number runs on through separators and blanks that stand between digits.
  size_t end = begin;
  std::string decimalMark;
  std::string groupMark;
  size_t digitsAfterMark = 0;
  while (end < formatted.size()) {
    if (IsDigit(formatted[end])) {
      ++end;
      ++digitsAfterMark;
      continue;
    }
    const size_t blank = BlankAt(formatted, end);
    const size_t width = blank ? blank : (IsSeparator(formatted[end]) ? 1 : 0);
    if (width == 0 || end + width >= formatted.size() || !IsDigit(formatted[end + width])) break;
    if (!decimalMark.empty()) groupMark = decimalMark;
    decimalMark = formatted.substr(end, width);
    digitsAfterMark = 0;
    end += width;
  }
  // The last mark is the decimal one only when fewer than three digits follow it; "1,200" is grouped.
  int decimals = 0;
  if (!decimalMark.empty() && digitsAfterMark > 0 && digitsAfterMark < 3) {
    decimals = static_cast<int>(digitsAfterMark);
  } else if (!decimalMark.empty()) {
    groupMark = decimalMark;
    decimalMark.clear();
  }
  if (groupMark.empty()) groupMark = decimalMark == "," ? "." : ",";

  const double scale = std::pow(10.0, decimals);
  const long long units = std::llround(amount * scale);
  const long long whole = units / static_cast<long long>(scale);
  std::string number = Grouped(std::to_string(whole), groupMark);
  if (decimals > 0) {
    const std::string fraction = std::to_string(units % static_cast<long long>(scale) + static_cast<long long>(scale));
    number += decimalMark + fraction.substr(1);
  }
  return std::string(formatted.substr(0, begin)) + number + std::string(formatted.substr(end));
}

}  // namespace Varrow

#include "game/screens/shop/store_price.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "game/services/bridge/billing.h"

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

// The number in a price text: its digits, and the marks between them, of which the last may be the decimal one.
struct Number {
  size_t begin = 0;
  size_t end = 0;
  std::string digits;
  std::vector<std::string> marks;
  size_t afterLastMark = 0;  // digits

  // Read as having that many decimals.
  double Value(int decimals) const { return std::stod(digits) / std::pow(10.0, decimals); }
};

std::optional<Number> FindNumber(std::string_view text) {
  Number number;
  number.begin = text.find_first_of("0123456789");
  if (number.begin == std::string_view::npos) return std::nullopt;
  // The number runs on through separators and blanks that stand between digits.
  size_t at = number.begin;
  while (at < text.size()) {
    if (IsDigit(text[at])) {
      number.digits += text[at++];
      ++number.afterLastMark;
      continue;
    }
    const size_t blank = BlankAt(text, at);
    const size_t width = blank ? blank : (IsSeparator(text[at]) ? 1 : 0);
    if (width == 0 || at + width >= text.size() || !IsDigit(text[at + width])) break;
    number.marks.emplace_back(text.substr(at, width));
    number.afterLastMark = 0;
    at += width;
  }
  number.end = at;
  return number;
}

// The decimals the text is written with: those after its last mark, when that is the decimal mark, or none. The text
// stands for the store's own price, so the reading that gives that price is the one; a text that gives neither is
// read by the currency, whose decimal mark has at most as many digits after it as the currency has decimals, and a
// mark of thousands always three.
int DecimalsOf(const Number& number, double price, int currencyDecimals) {
  const int tail = number.marks.empty() ? 0 : static_cast<int>(number.afterLastMark);
  if (std::isfinite(price) && price > 0) {
    for (const int decimals : {tail, 0}) {
      if (std::abs(number.Value(decimals) - price) < 0.5 / std::pow(10.0, decimals)) return decimals;
    }
  }
  return tail <= currencyDecimals ? tail : 0;
}

}  // namespace

int CurrencyDecimals(std::string_view code) {
  constexpr std::array<std::string_view, 7> kThree = {"BHD", "IQD", "JOD", "KWD", "LYD", "OMR", "TND"};
  constexpr std::array<std::string_view, 17> kNone = {"BIF", "CLP", "DJF", "GNF", "ISK", "JPY", "KMF", "KRW", "PYG",
                                                      "RWF", "UGX", "UYI", "VND", "VUV", "XAF", "XOF", "XPF"};
  if (std::ranges::find(kThree, code) != kThree.end()) return 3;
  if (std::ranges::find(kNone, code) != kNone.end()) return 0;
  return 2;
}

std::optional<std::string> InStoreFormat(std::string_view formatted, double price, std::string_view currency,
                                         double amount) {
  const std::optional<Number> number = FindNumber(formatted);
  if (!number || !std::isfinite(amount) || amount < 0) return std::nullopt;

  const int decimals = DecimalsOf(*number, price, CurrencyDecimals(currency));
  const std::vector<std::string>& marks = number->marks;
  const std::string decimalMark = decimals > 0 ? marks.back() : "";
  // The mark of thousands is the one before the decimal mark, or the last; with none, the other of point and comma.
  const size_t groups = marks.size() - (decimals > 0 ? 1 : 0);
  const std::string groupMark = groups > 0 ? marks[groups - 1] : decimalMark == "," ? "." : ",";

  const auto scale = static_cast<long long>(std::llround(std::pow(10.0, decimals)));
  const long long units = std::llround(amount * static_cast<double>(scale));
  std::string written = Grouped(std::to_string(units / scale), groupMark);
  if (decimals > 0) written += decimalMark + std::to_string(units % scale + scale).substr(1);
  return std::string(formatted.substr(0, number->begin)) + written + std::string(formatted.substr(number->end));
}

std::string PriceText(const Nimbra::Billing::Detail& detail, double amount) {
  if (auto written = InStoreFormat(detail.priceFormatted, detail.priceAmount, detail.priceCurrency, amount)) {
    return *std::move(written);
  }
  return fmt::format("{} {:.{}f}", detail.priceCurrency, amount, CurrencyDecimals(detail.priceCurrency));
}

}  // namespace Varrow

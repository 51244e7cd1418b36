#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ExtensionMethods {

// 950, 1.2K, 1.05M, 2.147B.
std::string ToKMB(int number);
// The same, cut to three digits where decimals allow: 1.05M, 2.14B, 123K.
std::string ToKMB(int64_t number);
// Cuts decimals until three characters are left beside the point: "12.34" gives "12.3", "123.4" gives "123".
std::string CleanNumber(std::string_view number);
// The amount after a price's currency sign; 0 when there is none.
float CurrencyToValue(std::string_view price);

int64_t Lerp(int64_t from, int64_t to, float t);

}  // namespace ExtensionMethods

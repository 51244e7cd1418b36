#pragma once

#include <string>

namespace Varrow::Utils {

// "1d 0h 00m", "1h 02m" or "01m 05s". A time that has run out reads "00m 00s".
std::string GetFormattedTextTime(float seconds);

}  // namespace Varrow::Utils

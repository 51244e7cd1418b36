/*
 * Writes a time in its two or three largest units, dropping the seconds from one hour up.
 */
#include "game/data/helpers/countdown_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/format.h"

namespace Varrow::Utils {

std::string GetFormattedTextTime(float seconds) {
  constexpr double kLongest = 1e12;  // keeps the milliseconds within 64 bits
  // Rounds to milliseconds, then drops the rest: 59.9996 becomes 60 seconds, but 59.9 becomes 59.
  // Negative and NaN input gives 0.
  const int64_t total = seconds > 0 ? std::llround(std::min<double>(seconds, kLongest) * 1000) / 1000 : 0;
  const int64_t days = total / 86400;
  const int64_t hours = total / 3600 % 24;
  const int64_t minutes = total / 60 % 60;
  if (days > 0) return Format("{0}d {1}h {2:D2}m", days, hours, minutes);
  if (hours > 0) return Format("{0}h {1:D2}m", hours, minutes);
  return Format("{0:D2}m {1:D2}s", minutes, total % 60);
}

}  // namespace Varrow::Utils

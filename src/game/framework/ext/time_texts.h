#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace Quorvel::Utils {

// From whole seconds since 1970. A text that is no such number throws std::invalid_argument.
DateTime UnixTimeToTime(int64_t seconds);  // UTC
DateTime UnixTimeToTime(std::string_view seconds);
DateTime UnixTimeToLocalTime(int64_t seconds);
DateTime UnixTimeToLocalTime(std::string_view seconds);

// Seconds as "01:05.25", and from an hour on as "01:02:05". Up to three decimals; any other count gives none.
std::string TimeToString(float time, int decimals);

}  // namespace Quorvel::Utils

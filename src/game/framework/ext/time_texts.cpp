/*
 * Turns Unix seconds into dates and a duration into clock text. The text overloads parse their
 * input and then take the same path as the numeric ones; local time is the UTC result converted by
 * Calendar.
 */
#include "game/framework/ext/time_texts.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/format.h"
#include "engine/core/math.h"

namespace Quorvel::Utils {

DateTime UnixTimeToTime(int64_t seconds) { return DateTime::UnixEpoch().AddSeconds(static_cast<double>(seconds)); }

DateTime UnixTimeToTime(std::string_view seconds) {
  const std::optional<int64_t> number = Strings::ParseLong(seconds);
  if (!number) throw std::invalid_argument(Format("\"{0}\" is no whole number of seconds", seconds));
  return UnixTimeToTime(*number);
}

DateTime UnixTimeToLocalTime(int64_t seconds) { return Calendar::ToLocal(UnixTimeToTime(seconds)); }
DateTime UnixTimeToLocalTime(std::string_view seconds) { return Calendar::ToLocal(UnixTimeToTime(seconds)); }

std::string TimeToString(float time, int decimals) {
  constexpr std::string_view kSecondsFormats[] = {"00", "00.0", "00.00", "00.000"};
  const std::string_view format = kSecondsFormats[decimals >= 1 && decimals <= 3 ? decimals : 0];
  // Rounded first, just as it will be written, so that 59.96 carries into the minutes.
  const double rounded = Strings::ParseDouble(ToText(time, format)).value_or(time);
  const int whole = Math::TruncateToInt(rounded);
  // For 3725.5 with one decimal, `whole` is 3725: 125 seconds past the hour give minute 2, and the
  // remainder is 5.5, hence "02:05.5". The hour is then put in front as "01:02:05.5". Hours do not
  // wrap at 24.
  const std::string clock = Format("{0:00}:{1}", whole % 3600 / 60, ToText(std::fmod(rounded, 60), format));
  return whole < 3600 ? clock : Format("{0:00}:{1}", whole / 3600, clock);
}

}  // namespace Quorvel::Utils

/*
 * Holds dates and spans as 64-bit tick counts, dates from the start of year 1, and turns them into
 * calendar fields through chrono. Sums that overflow and dates out of range throw, while ParseIso
 * returns nothing for bad text. Calendar reads the system clock or a simulated one, adds the shift
 * to get UTC, and adds the zone's offset for local time.
 */
#include "engine/core/date_time.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "engine/core/strings.h"
#include "engine/core/time.h"

namespace {

constexpr int kLastYear = 9999;
constexpr std::chrono::sys_days kFirstDay = std::chrono::year(1) / 1 / 1;
constexpr std::chrono::sys_days kDayAfterLast = std::chrono::year(kLastYear + 1) / 1 / 1;
// The first tick past the last day, so a valid count lies from 0 to just below it.
constexpr int64_t kTickLimit = (kDayAfterLast - kFirstDay).count() * TimeSpan::kTicksPerDay;

using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

// The division rounds towards zero, so it finds the right day only for counts that are not
// negative, which DateTime's constructors ensure.
std::chrono::year_month_day DateOf(int64_t ticks) {
  return kFirstDay + std::chrono::days(ticks / TimeSpan::kTicksPerDay);
}

[[noreturn]] void ThrowTooLong() { throw std::out_of_range("The time span is too long"); }

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
  constexpr double kLongest = 9.2e14;
  // Written as a negation so that NaN throws too. Below the limit, the product with 10,000 ticks a
  // millisecond still fits in 64 bits.
  if (!(std::abs(milliseconds) < kLongest)) ThrowTooLong();
  return TimeSpan(std::llround(milliseconds) * kTicksPerMillisecond);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  // The parameter is a copy, so it can take the result.
  if (__builtin_add_overflow(ticks, other.ticks, &other.ticks)) ThrowTooLong();
  return other;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  if (__builtin_sub_overflow(ticks, other.ticks, &other.ticks)) ThrowTooLong();
  return other;
}

std::string TimeSpan::ToString() const {
  // The pattern overload writes magnitudes only, so the sign is put in front here: minus 90
  // seconds gives "-00:01:30".
  std::string text = (ticks < 0 ? "-" : "") + ToString(Days() != 0 ? "d.hh:mm:ss" : "hh:mm:ss");
  if (const int64_t fraction = std::abs(ticks % kTicksPerSecond)) text += fmt::format(".{:07}", fraction);
  return text;
}

std::string TimeSpan::ToString(std::string_view pattern) const {
  constexpr std::string_view kLetters = "dhms";
  // In the order of kLetters, since the letter's position is the index.
  const int parts[] = {Days(), Hours(), Minutes(), Seconds()};
  std::string text;
  bool quoted = false;
  for (size_t at = 0; at < pattern.size(); ++at) {
    const size_t part = quoted ? kLetters.npos : kLetters.find(pattern[at]);
    // The quotes themselves are dropped, and letters between them are copied as they stand.
    if (pattern[at] == '\'') {
      quoted = !quoted;
    } else if (part == kLetters.npos) {
      text += pattern[at];
    } else {
      // The length of the run is the least width: 5 hours give "05" for "hh", and 12 hours give
      // "12" even for "h".
      const size_t end = std::min(pattern.find_first_not_of(pattern[at], at), pattern.size());
      text += fmt::format("{:0{}}", std::abs(parts[part]), end - at);
      at = end - 1;
    }
  }
  return text;
}

DateTime::DateTime(int64_t ticks) : ticks(ticks) {
  if (ticks < 0 || ticks >= kTickLimit) throw std::out_of_range("The date lies outside the years 1 to 9999");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  if (!IsValid(year, month, day, hour, minute, second)) {
    throw std::out_of_range(fmt::format("There is no {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
  }
  const std::chrono::sys_days date = std::chrono::year(year) / month / day;
  ticks = (date - kFirstDay).count() * TimeSpan::kTicksPerDay +
          ((hour * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond;
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  // The ranges are tested first because chrono keeps months and days in narrow types, where a
  // large number could pass for a small one. That leaves ok() to refuse days such as 30 February.
  return within(year, 1, kLastYear) && within(month, 1, 12) && within(day, 1, 31) && within(hour, 0, 23) &&
         within(minute, 0, 59) && within(second, 0, 59) && (std::chrono::year(year) / month / day).ok();
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  constexpr std::string_view kShape = "0000-00-00T00:00:00";
  const auto fits = [](char c, char shape) { return shape == '0' ? c >= '0' && c <= '9' : c == shape; };
  // The whole text must match in length too, so a trailing "Z" or a fraction of a second is
  // refused.
  if (!std::ranges::equal(text, kShape, fits)) return std::nullopt;
  // The shape has been checked, so each piece is two or four digits and the result is used
  // untested.
  const auto at = [&](size_t start, size_t length = 2) { return *Strings::ParseInt(text.substr(start, length)); };
  // Digits in the right places can still name month 13, for which the constructor would throw.
  if (!IsValid(at(0, 4), at(5), at(8), at(11), at(14), at(17))) return std::nullopt;
  return DateTime(at(0, 4), at(5), at(8), at(11), at(14), at(17));
}

int DateTime::Year() const { return static_cast<int>(DateOf(ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(DateOf(ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(DateOf(ticks).day())); }

std::string DateTime::ToString() const {
  // Month first: 5 March 2024 starts with "03/05/2024". Fractions of a second are left out.
  return fmt::format("{:02}/{:02}/{:04} {}", Month(), Day(), Year(), TimeOfDay().ToString("hh:mm:ss"));
}

std::string DateTime::ToIso() const {
  // The form that ParseIso reads back.
  return fmt::format("{:04}-{:02}-{:02}T{}", Year(), Month(), Day(), TimeOfDay().ToString("hh:mm:ss"));
}

namespace Calendar {
namespace {

struct Simulation {
  DateTime utcStart;
  double realStart;
  TimeSpan aheadOfUtc;
};

constinit std::optional<Simulation> simulation;
// Added to the simulated and the system clock alike.
constinit TimeSpan shift;

TimeSpan SystemZoneAt(DateTime utc) {
  const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
  std::tm local{};
  tzset();  // the zone may have changed since the last call
  // The offset is the one in force at that moment, summer time included; if the conversion fails,
  // it is zero.
  return localtime_r(&seconds, &local) ? TimeSpan(local.tm_gmtoff * TimeSpan::kTicksPerSecond) : TimeSpan();
}

}  // namespace

DateTime UtcNow() {
  // The simulated clock runs on with real time from the moment Simulate was called.
  if (simulation) return simulation->utcStart.AddSeconds(Time::Real() - simulation->realStart) + shift;
  const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime::UnixEpoch() + TimeSpan(sinceEpoch.count()) + shift;
}

DateTime Now() { return ToLocal(UtcNow()); }
DateTime ToLocal(DateTime utc) { return utc + (simulation ? simulation->aheadOfUtc : SystemZoneAt(utc)); }

void Simulate(DateTime now, TimeSpan aheadOfUtc) {
  // The given time is local: 12:00 at two hours ahead starts the clock at 10:00 UTC.
  simulation = Simulation{now - aheadOfUtc, Time::Real(), aheadOfUtc};
  // An earlier shift would otherwise move the time just set.
  shift = {};
}

// Shifts add up over calls.
void Shift(TimeSpan by) { shift = shift + by; }

}  // namespace Calendar

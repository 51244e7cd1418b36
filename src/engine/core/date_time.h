#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A length of time in ticks of 100 ns. Arithmetic that leaves the range throws std::out_of_range.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}
  // These round to the nearest millisecond.
  static TimeSpan FromMilliseconds(double milliseconds);
  static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

  constexpr int64_t Ticks() const { return ticks; }

  // The parts of "2 days, 03:04:05.678". All are negative in a negative span.
  int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
  int Milliseconds() const { return static_cast<int>(ticks / kTicksPerMillisecond % 1000); }

  double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }

  std::string ToString() const;  // "03:04:05", or in full "-2.03:04:05.6780000"
  // "d", "h", "m" and "s" are the parts without their sign, and doubling one pads it; so "mm':'ss" gives "04:05".
  // Quoted and other characters stand as they are.
  std::string ToString(std::string_view pattern) const;

  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  TimeSpan operator-() const { return TimeSpan() - *this; }
  auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t ticks = 0;
};

// A moment of the Gregorian years 1 to 9999, in ticks since the first of them began. It does not know its time zone.
// A date that does not exist, or arithmetic that leaves those years, throws std::out_of_range.
class DateTime {
 public:
  constexpr DateTime() = default;
  explicit DateTime(int64_t ticks);
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static DateTime UnixEpoch() { return {1970, 1, 1}; }
  static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static std::optional<DateTime> ParseIso(std::string_view text);  // exactly "2026-03-10T09:00:00"

  int64_t Ticks() const { return ticks; }
  int Year() const;
  int Month() const;  // from 1
  int Day() const;    // from 1
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int Millisecond() const { return TimeOfDay().Milliseconds(); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::kTicksPerDay); }
  DateTime Date() const { return *this - TimeOfDay(); }  // the midnight that began the day

  DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
  DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

  std::string ToString() const;  // "03/10/2026 09:00:00"
  std::string ToIso() const;     // "2026-03-10T09:00:00"

  DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan(ticks) + span).Ticks()); }
  DateTime operator-(TimeSpan span) const { return DateTime((TimeSpan(ticks) - span).Ticks()); }
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
  auto operator<=>(const DateTime&) const = default;

 private:
  int64_t ticks = 0;
};

// The device's clock and time zone.
namespace Calendar {

DateTime Now();  // local
inline DateTime Today() { return Now().Date(); }
DateTime UtcNow();
DateTime ToLocal(DateTime utc);

// Leaves the system's clock: the local time is `now` at this call and from here on follows Time::Real().
void Simulate(DateTime now, TimeSpan aheadOfUtc = {});
// Moves the clock, as a player can in the device's settings.
void Shift(TimeSpan by);

}  // namespace Calendar

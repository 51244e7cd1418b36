#pragma once

#include <optional>

class DateTime;

namespace Quorvel::Localization {

// A day of the Persian calendar.
struct SolarHijriDate {
  // None before the year 1. Leap years follow the 33-year cycle, which agrees with the observed equinox from about
  // 1800 to 2250.
  static std::optional<SolarHijriDate> Of(const DateTime& time);

  int year;
  int month;  // both from 1
  int day;
};

}  // namespace Quorvel::Localization

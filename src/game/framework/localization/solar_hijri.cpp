/*
 * Converts a date to the Solar Hijri calendar: it counts the days since 21 March 622, the first
 * day of year 1, then takes off whole years and months.
 */
#include "game/framework/localization/solar_hijri.h"

#include "engine/core/date_time.h"

namespace Quorvel::Localization {
namespace {

constexpr int kDaysInLongMonths = 6 * 31;  // the first six; the others have 30

// Eight leap days in every 33 years.
int DaysBeforeYear(int year) { return 365 * (year - 1) + (8 * year + 21) / 33; }

}  // namespace

std::optional<SolarHijriDate> SolarHijriDate::Of(const DateTime& time) {
  const int days = (time.Date() - DateTime(622, 3, 21)).Days();
  if (days < 0) return {};
  // Dividing by the longest year gives a first guess that is never too late, so the loop only has
  // to climb.
  int year = days / 366 + 1;
  while (DaysBeforeYear(year + 1) <= days) ++year;
  const int dayOfYear = days - DaysBeforeYear(year);
  if (dayOfYear < kDaysInLongMonths) return SolarHijriDate{year, dayOfYear / 31 + 1, dayOfYear % 31 + 1};
  const int rest = dayOfYear - kDaysInLongMonths;
  return SolarHijriDate{year, rest / 30 + 7, rest % 30 + 1};
}

}  // namespace Quorvel::Localization

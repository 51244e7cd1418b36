/*
 * Covers dates, time spans and the calendar that turns universal time into local time. Dates are
 * counted in ticks from the first day of year 1, and a value outside the supported years throws
 * instead of wrapping. The calendar tests fix the time zone or the clock first, so their results
 * do not depend on the machine.
 */
#include "engine/core/date_time.h"

#include <cmath>
#include <cstdlib>

#include "support/engine_test.h"

namespace {

TEST(DateTime, CountsTicksFromTheYearOne) {
  EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
  EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 719162 * TimeSpan::kTicksPerDay);
  EXPECT_EQ(DateTime::UnixEpoch().AddSeconds(1646141462).ToIso(), "2022-03-01T13:31:02");
  // 2024 is a leap year. The time is now half a second past midnight, and the default text leaves
  // the fraction out.
  EXPECT_EQ(DateTime(2024, 2, 28, 23, 59, 59).AddSeconds(1.5).ToString(), "02/29/2024 00:00:00");
  EXPECT_EQ(DateTime(2026, 3, 10, 9, 30).Date(), DateTime(2026, 3, 10));
}

TEST(DateTime, RefusesWhatIsNoDate) {
  EXPECT_THROW(DateTime(2100, 2, 29), std::out_of_range);
  // 257 would turn into month 1 if it were narrowed to a byte before the check.
  EXPECT_THROW(DateTime(2026, 257, 1), std::out_of_range);
  EXPECT_THROW(DateTime(9999, 12, 31).AddDays(1), std::out_of_range);
  EXPECT_THROW(DateTime().AddSeconds(-1), std::out_of_range);
  EXPECT_THROW(DateTime().AddSeconds(NAN), std::out_of_range);
  EXPECT_THROW(DateTime(2026, 1, 1) + TimeSpan(INT64_MAX), std::out_of_range);
  EXPECT_EQ(DateTime::ParseIso("2026-03-10T09:01:02"), DateTime(2026, 3, 10, 9, 1, 2));
  // Parsing reports bad text by an empty result, not by throwing. A date without a time, a zone
  // suffix and a sign inside a field are refused.
  for (const char* text : {"", "2026-03-10", "2026-02-30T09:00:00", "2026-03-10T09:00:00Z", "2026-03-10T-9:00:00"}) {
    EXPECT_FALSE(DateTime::ParseIso(text)) << text;
  }
}

TEST(TimeSpan, SplitsIntoParts) {
  const TimeSpan span = TimeSpan::FromSeconds(2 * 86400 + 3 * 3600 + 4 * 60 + 5.678);
  EXPECT_EQ(span.ToString("mm':'ss"), "04:05");
  EXPECT_EQ(span.ToString("d'd 'h'h'"), "2d 3h");
  EXPECT_EQ((-span).ToString(), "-2.03:04:05.6780000");
  // The minus applies to each part, not just to the whole.
  EXPECT_EQ((-span).Minutes(), -4);
}

TEST(Calendar, ConvertsByTheSystemsZoneAndItsSummerTime) {
  // A POSIX rule: one hour ahead of universal time, two from the last Sunday of March to the last
  // Sunday of October.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  EXPECT_EQ(Calendar::ToLocal(DateTime(2026, 1, 10, 12)), DateTime(2026, 1, 10, 13));
  EXPECT_EQ(Calendar::ToLocal(DateTime(2026, 7, 10, 23)), DateTime(2026, 7, 11, 1));
}

using SimulatedCalendar = EngineTest;

TEST_F(SimulatedCalendar, FollowsRealTimeAndShifts) {
  RunSeconds(1);
  Calendar::Simulate(DateTime(2026, 3, 10, 23, 59, 58), TimeSpan::FromHours(2));
  // The simulated clock must run on although game time stands still.
  Time::SetScale(0);
  RunSeconds(2);
  EXPECT_EQ(Calendar::Now(), DateTime(2026, 3, 11));
  Calendar::Shift(TimeSpan::FromDays(-1));
  // The given time was local, so local midnight less two hours is 22:00 the day before.
  EXPECT_EQ(Calendar::UtcNow(), DateTime(2026, 3, 9, 22));
}

}  // namespace

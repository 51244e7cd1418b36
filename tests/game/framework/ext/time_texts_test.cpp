/*
 * Checks clock texts made from seconds and dates made from Unix time, mostly where rounding
 * carries or the input cannot be converted.
 */
#include "game/framework/ext/time_texts.h"

#include <gtest/gtest.h>

namespace Quorvel::Utils {
namespace {

TEST(TimeTexts, WritesAClockAndCarriesWhatRoundsUp) {
  // Rounding comes before the split into units: 59.96 with one decimal is 60.0 and must become
  // "01:00.0", not "00:60.0". The hours appear from 3600 seconds on.
  const std::tuple<float, int, const char*> cases[] = {
      {65.25f, 2, "01:05.25"}, {3725, 0, "01:02:05"},   {1.5f, 3, "00:01.500"},  {5.4f, 7, "00:05"},
      {59.96f, 1, "01:00.0"},  {59.96f, 2, "00:59.96"}, {3599.5f, 0, "01:00:00"}};
  for (const auto& [time, decimals, text] : cases) EXPECT_EQ(TimeToString(time, decimals), text);
  EXPECT_NO_THROW(TimeToString(std::numeric_limits<float>::infinity(), 1));
}

TEST(TimeTexts, ReadsUnixTime) {
  // The simulated zone is 3.5 hours ahead, so local time zero reads 03:30.
  Calendar::Simulate({2026, 3, 10}, TimeSpan::FromHours(3.5));
  EXPECT_EQ(UnixTimeToTime(86400), DateTime(1970, 1, 2));
  EXPECT_EQ(UnixTimeToTime("4102444800"), DateTime(2100, 1, 1));
  EXPECT_EQ(UnixTimeToLocalTime("0"), DateTime(1970, 1, 1, 3, 30));
  EXPECT_THROW(UnixTimeToTime("12x"), std::invalid_argument);
  EXPECT_THROW(UnixTimeToTime(std::numeric_limits<int64_t>::max()), std::out_of_range);
}

}  // namespace
}  // namespace Quorvel::Utils

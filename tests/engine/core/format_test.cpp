/*
 * Checks the text formatter, its number formats and the string helpers. Placeholders are filled by
 * index, with an optional width and an optional format, and a faulty pattern throws. The number
 * parsers instead return an empty result for text they cannot take whole.
 */
#include "engine/core/format.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "engine/core/date_time.h"

namespace {

using testing::ElementsAre;

enum class Fruit { Apple, Pear };

TEST(Format, WritesEveryKindOfValueInItsDefaultForm) {
  // Negative zero loses its sign, and each float is written by its shortest digits: 0.1f is "0.1",
  // not its longer double value.
  EXPECT_EQ(Format("{0} {1} {2} {3} {4}", 50.0f, 0.1f, 0.1, -0.0f, std::nanf("")), "50 0.1 0.1 0 NaN");
  // An enum value without a name is written as its number.
  EXPECT_EQ(Format("{0} {1} {2} {3}", true, false, Fruit::Pear, static_cast<Fruit>(9)), "True False Pear 9");
  EXPECT_EQ(Format("{0} {1} {2}", uint8_t{200}, 'x', UINT64_MAX), "200 x 18446744073709551615");
  EXPECT_EQ(Format("[{0}] {1} {2}", std::optional<int>(), std::optional(3), TimeSpan::FromSeconds(61)),
            "[] 3 00:01:01");
}

TEST(Format, FillsPlaceholdersOnceAndInAnyOrder) {
  // Inserted text is not scanned again, so the "{1}" given as an argument stays as it is. Doubled
  // braces stand for one, and an unused argument is no error.
  EXPECT_EQ(Format("{1}{0}{1} {{0}} {{{0}}}", "{1}", 7, "spare"), "7{1}7 {0} {{1}}");
  // Width counts characters, not bytes: é takes two bytes but still gets three spaces. A negative
  // width pads on the right.
  EXPECT_EQ(Format("{0:D2}m|{1,4}|{1,-4}|{0,5:0.0}", 5, "é"), "05m|   é|é   |  5.0");
}

TEST(Format, AppliesNumberFormats) {
  const std::tuple<FormatArgument, const char*, const char*> cases[] = {
      {-5, "D2", "-05"},          {123, "D2", "123"},
      {255, "X4", "00FF"},        {INT64_MIN, "D", "-9223372036854775808"},
      {5, "0,0", "05"},           {-1234567, "0,0", "-1,234,567"},
      {1234.5, "N0", "1,235"},    {63.24f, "F1", "63.2"},
      {5.5f, "00.00", "05.50"},   {9.996, "00.00", "10.00"},
      {0.15f, "0.0", "0.2"},      {-0.04, "0.0", "0.0"},
      {2.5f, "00", "03"},         {1e-7, "0.00", "0.00"},
      {0.5, "#.##", ".5"},        {1e20, "0", "100000000000000000000"},
      {1000, "0,.#K", "1K"},      {1250, "0,.#K", "1.3K"},
      {999999, "0,.#K", "1000K"}, {1048576, "0,,.##M", "1.05M"},
      {-3, "x0.0", "-x3.0"},      {INT32_MIN, "0,,,.###B", "-2.147B"},
  };
  // Halves round away from zero, so 2.5 gives "03". A comma right before the point divides by a
  // thousand: 1250 becomes 1.25 and then "1.3K". A result that rounds to zero drops its minus.
  for (const auto& [value, format, expected] : cases) EXPECT_EQ(ToText(value, format), expected) << format;
}

TEST(Format, ThrowsForAFaultyPattern) {
  for (const char* pattern :
       {"{1}", "{", "a}b", "{0", "{}", "{x}", "{-0}", "{0,x}", "{0,99999999}", "{0:D2}", "{0:Q}"}) {
    // The argument is a float, which is why D2, a format for integers, fails here too.
    EXPECT_THROW(Format(pattern, 1.5f), FormatError) << pattern;
  }
}

TEST(Strings, SplitsJoinsAndReplaces) {
  EXPECT_THAT(Strings::Split("a||b|", '|'), ElementsAre("a", "", "b", ""));
  EXPECT_THAT(Strings::Split(".a..b.", '.', Strings::EmptyPieces::Drop), ElementsAre("a", "b"));
  EXPECT_EQ(Strings::Join(Strings::Split("a b", ' '), ", "), "a, b");
  EXPECT_EQ(Strings::Replace("a\nb\n", "\n", "\r\n"), "a\r\nb\r\n");
  EXPECT_EQ(Strings::Replace("ab", "", "x"), "ab");
  // Lower case applies to ASCII letters alone, so É stays.
  EXPECT_EQ(Strings::ToLower(Strings::Trim(" \tÉAZ\r\n")), "Éaz");
}

TEST(Strings, ParsesOnlyWholeNumbersThatFit) {
  EXPECT_EQ(Strings::ParseInt(" +12 "), 12);
  EXPECT_EQ(Strings::ParseFloat("-1.5e2"), -150.0f);
  // The last text is one more than the largest int.
  for (const char* text : {"", "+", "+-1", "12a", "1.5", "2147483648"}) EXPECT_FALSE(Strings::ParseInt(text)) << text;
  for (const char* text : {"nan", "inf", "1e99", "1,5"}) EXPECT_FALSE(Strings::ParseFloat(text)) << text;
}

}  // namespace

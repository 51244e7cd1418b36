/*
 * Checks regular expressions on UTF-8 text: empty matches fall between whole characters,
 * replacements go in literally, and faulty or runaway expressions throw.
 */
#include "engine/platform/pattern.h"

#include <gtest/gtest.h>

namespace {

TEST(Pattern, KnowsWordsAndCaseOfAnyScript) {
  const Pattern word("\\bкот\\b", Pattern::Case::Ignore);
  EXPECT_EQ(word.Replace("Кот, котлета, \xFF КОТ", "$0"), "$0, котлета, \xFF $0");
  EXPECT_FALSE(Pattern("кот").IsMatch("Кот"));
  EXPECT_EQ(Pattern("^x*").Replace("é\nxé", ">"), ">é\n>é");
  EXPECT_EQ(Pattern("x*").Replace("é", "-"), "-é-");
}

TEST(Pattern, AnEscapedTextMatchesOnlyItself) {
  // The closing \E would end a \Q quotation early, if Escape merely wrapped the text in one.
  const std::string odd = "a.(b|[c-d]{2}*+?^$\\E";
  const Pattern pattern(Pattern::Escape(odd));
  EXPECT_TRUE(pattern.IsMatch(odd));
  EXPECT_FALSE(pattern.IsMatch("a_" + odd.substr(2)));
}

TEST(Pattern, ThrowsForAFaultyExpressionAndARunawaySearch) {
  EXPECT_THROW(Pattern("(a"), std::invalid_argument);
  EXPECT_THROW(Pattern("^(a+)+$").IsMatch(std::string(60, 'a') + "b"), std::runtime_error);
}

}  // namespace

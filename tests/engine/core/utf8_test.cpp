#include "engine/core/utf8.h"

#include <gtest/gtest.h>

namespace {

constexpr std::string_view kEveryWidth = "aé€😀";

TEST(Utf8, CountsAndCutsByCharacters) {
  EXPECT_EQ(Utf8::Decode(kEveryWidth), U"aé€😀");
  EXPECT_EQ(Utf8::Encode(U"aé€😀"), kEveryWidth);
  EXPECT_EQ(Utf8::Length(kEveryWidth), 4);
  EXPECT_EQ(Utf8::Substring(kEveryWidth, 1, 2), "é€");
  EXPECT_EQ(Utf8::Substring(kEveryWidth, 9), "");
  EXPECT_EQ(Utf8::CutToBytes(kEveryWidth, 5), "aé");
  EXPECT_EQ(Utf8::CutToBytes(kEveryWidth, 10), kEveryWidth);
}

TEST(Utf8, ReplacesEachMalformedByteAndKeepsWhatFollows) {
  // A stray trailing byte, a cut character, an overlong slash, a surrogate, and a value beyond Unicode.
  for (const std::string bad : {"\x80", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
    const std::u32string replaced(bad.size(), Utf8::kReplacement);
    EXPECT_EQ(Utf8::Decode(bad), replaced);
    EXPECT_EQ(Utf8::Decode(bad + "z"), replaced + U"z");
  }
}

}  // namespace

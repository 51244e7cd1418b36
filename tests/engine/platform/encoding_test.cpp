/*
 * Checks MD5, Base64 and URL escaping against fixed texts.
 */
#include "engine/platform/encoding.h"

#include <gtest/gtest.h>

namespace {

TEST(Encoding, Md5IsUpperCaseWithItsLeadingZeros) {
  EXPECT_EQ(Md5::Hex({}), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(Md5::Hex("a"), "0CC175B9C0F1B6A831C399E269772661");
}

TEST(Encoding, Base64PadsAndRefusesMalformedTexts) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"c", "Yw=="}, {"co", "Y28="}, {"courier", "Y291cmllcg=="}, {"\xFB\xFF\xBF", "+/+/"}};
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(Base64::Encode(TextToBytes(plain)), encoded);
    EXPECT_EQ(Base64::Decode(encoded), TextToBytes(plain));
  }
  EXPECT_EQ(Base64::Decode(" Y2\r\n8= "), TextToBytes("co"));
  // In turn: padding missing, too much of it, padding inside the text, and a character outside the
  // alphabet.
  for (const char* bad : {"Y28", "Y===", "Y=8=", "Y2-="})
    EXPECT_THROW(Base64::Decode(bad), std::invalid_argument) << bad;
}

TEST(Encoding, UrlEscapingLeavesNothingThatEndsAValue) {
  // A space becomes a plus, so a real plus must be escaped; the accented letter is two bytes in
  // UTF-8 and gives two escapes.
  EXPECT_EQ(Url::Escape("a9 b+&=/é~"), "a9+b%2B%26%3D%2F%C3%A9~");
}

}  // namespace

/*
 * Checks the engine's own inverse tangent, arc sine, arc cosine and tangent in three ways. A table
 * of known inputs must match to the last bit, a second set covers signed zeros, infinities and
 * values outside the domain, and random inputs are held against the double functions of the C
 * library. The table guards results that have to be the same on different processors, while the
 * random run looks for larger errors between its entries.
 */
#include "engine/core/angles.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace {

constexpr float kInf = INFINITY;
constexpr float kPi = 0x1.921fb6p+1f;  // pi rounded to float, as the functions give it

// The exact values rounded to float. The first inputs of each function are ones where the C library's float version
// gives another last bit on x86-64 than on 64-bit ARM; these tests run on both.
TEST(Angles, GiveTheRoundedExactValue) {
  struct Case {
    const char* function;
    float result, expected;
  };
  // Atan2 takes y before x and keeps the quadrant: (1, 1) gives a quarter of pi, (-1, -1) gives
  // minus three quarters, and (3, -4) gives about 2.498.
  const Case cases[] = {
      {"atan2", Math::Atan2(-0x1.800804p+1f, 0x1.f405d8p+2f), -0x1.777302p-2f},
      {"atan2", Math::Atan2(0x1.d18018p+1f, 0x1.2d4d28p+3f), 0x1.796f8ep-2f},
      {"atan2", Math::Atan2(-0x1.a81dcp+0f, 0x1.31c898p+3f), -0x1.5f9294p-3f},
      {"atan2", Math::Atan2(1, 1), 0x1.921fb6p-1f},
      {"atan2", Math::Atan2(-1, -1), -0x1.2d97c8p+1f},
      {"atan2", Math::Atan2(3, -4), 0x1.3fc176p+1f},
      {"atan2", Math::Atan2(1e-30f, 1e30f), 0},  // below the smallest float
      {"acos", Math::Acos(-0x1.28ab34p-1f), 0x1.182b7cp+1f},
      {"acos", Math::Acos(-0x1.53407cp-2f), 0x1.e89206p+0f},
      {"acos", Math::Acos(0.5f), 0x1.0c1524p+0f},
      {"acos", Math::Acos(-1), kPi},
      {"acos", Math::Acos(1), 0},
      {"asin", Math::Asin(0x1.f0c69p-2f), 0x1.0355e2p-1f},
      {"asin", Math::Asin(0x1.27a128p-1f), 0x1.3b285ep-1f},
      {"asin", Math::Asin(1), 0x1.921fb6p+0f},
      {"tan", Math::Tan(0x1.4762a4p+1f), -0x1.524dcp-1f},
      {"tan", Math::Tan(0x1.bbee18p+0f), -0x1.8469e2p+2f},
      {"tan", Math::Tan(-0x1.e04fe4p+0f), 0x1.95fa6ap+1f},
      {"tan", Math::Tan(-3), 0x1.23ef72p-3f},
      {"tan", Math::Tan(0x1.921fb6p+0f), -0x1.5d1494p+24f},  // just past a quarter turn
      {"tan", Math::Tan(100), -0x1.2ca74ep-1f},
      {"tan", Math::Tan(1e6f), -0x1.7e9768p-2f},
  };
  // Comparing the bits is stricter than comparing floats, where 0 and -0 are equal. Hexadecimal
  // output shows the last bit when a case fails.
  for (const Case& test : cases) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(test.result), std::bit_cast<std::uint32_t>(test.expected))
        << test.function << ": " << std::hexfloat << test.result << " for " << test.expected;
  }
}

TEST(Angles, KeepTheSignsAndLimitsOfTheCLibrary) {
  struct Case {
    float y, x, expected;
  };
  // The sign of y passes to the result even when y is zero, and the sign of a zero x picks the
  // side: (0, -0) gives pi, while (0, 0) gives 0.
  const Case cases[] = {
      {0.0f, 1, 0.0f},
      {-0.0f, 1, -0.0f},
      {0.0f, -0.0f, kPi},
      {-0.0f, -1, -kPi},
      {0.0f, 0.0f, 0.0f},
      {5, 0.0f, kPi / 2},
      {-5, -0.0f, -kPi / 2},
      {1, kInf, 0.0f},
      {1, -kInf, kPi},
      {-kInf, 3, -kPi / 2},
      {kInf, kInf, kPi / 4},
      {kInf, -kInf, 0x1.2d97c8p+1f},
      {-kInf, -kInf, -0x1.2d97c8p+1f},
  };
  for (const Case& test : cases) {
    const float angle = Math::Atan2(test.y, test.x);
    EXPECT_EQ(angle, test.expected) << test.y << ", " << test.x;
    // The comparison above takes -0 for 0, so the sign needs a check of its own.
    EXPECT_EQ(std::signbit(angle), std::signbit(test.expected)) << test.y << ", " << test.x;
  }
  EXPECT_TRUE(std::isnan(Math::Atan2(NAN, 1)));
  EXPECT_TRUE(std::isnan(Math::Atan2(1, NAN)));
  // The first value is the next float above 1: even the smallest step outside the domain must give
  // NaN, not a clamped angle.
  for (const float outside : {1.0000001f, -2.0f, kInf, NAN}) {
    EXPECT_TRUE(std::isnan(Math::Asin(outside))) << outside;
    EXPECT_TRUE(std::isnan(Math::Acos(outside))) << outside;
  }
  EXPECT_TRUE(std::signbit(Math::Asin(-0.0f)));
  EXPECT_TRUE(std::signbit(Math::Tan(-0.0f)));
  EXPECT_TRUE(std::isnan(Math::Tan(kInf)));
}

// Against the C library's double versions, which are more exact than a float can show: at most one unit apart.
TEST(Angles, StayWithinOneUnitInTheLastPlace) {
  // The fixed seed repeats the same inputs from run to run, so a failure can be reproduced.
  std::mt19937 random(5);
  std::uniform_real_distribution<float> any(-20, 20), unit(-1, 1), small(-1e-3f, 1e-3f);
  // nextafter goes one float from the rounded exact value towards the result. A result two floats
  // away is therefore not reached and fails, and so does NaN, which equals nothing.
  const auto near = [](float result, double exact) {
    const float rounded = static_cast<float>(exact);
    return result == rounded || result == std::nextafter(rounded, result);
  };
  for (int i = 0; i < 100000; ++i) {
    // One y in ten comes from within a thousandth of zero, a range that the wide distribution
    // would hardly visit. The same y feeds Atan2 and Tan.
    const float y = i % 10 == 0 ? small(random) : any(random), x = any(random), a = unit(random);
    ASSERT_TRUE(near(Math::Atan2(y, x), std::atan2(double{y}, double{x}))) << std::hexfloat << y << ", " << x;
    ASSERT_TRUE(near(Math::Asin(a), std::asin(double{a}))) << std::hexfloat << a;
    ASSERT_TRUE(near(Math::Acos(a), std::acos(double{a}))) << std::hexfloat << a;
    ASSERT_TRUE(near(Math::Tan(y), std::tan(double{y}))) << std::hexfloat << y;
  }
}

}  // namespace

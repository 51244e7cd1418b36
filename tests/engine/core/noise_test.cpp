/*
 * Walks a slanted line through the noise, checking that neighbouring samples stay close and that
 * the values spread widely.
 */
#include "engine/core/noise.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Noise, IsSmoothAcrossCellsAndUsesItsRange) {
  float lowest = 1;
  float highest = 0;
  for (int step = -5000; step < 5000; ++step) {
    const float value = Noise::Perlin(step * 0.01f, step * 0.0037f);
    ASSERT_NEAR(Noise::Perlin((step + 1) * 0.01f, (step + 1) * 0.0037f), value, 0.02f) << step;
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  }
  EXPECT_LT(lowest, 0.25f);
  EXPECT_GT(highest, 0.75f);
  // Input that has no usable cell gives the middle value.
  EXPECT_EQ(Noise::Perlin(3e38f, NAN), 0.5f);
}

}  // namespace

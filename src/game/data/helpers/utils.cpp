/*
 * Gathers helpers for weighted draws, spawn points on edges, time texts and progress along a bar.
 * The weighted draw uses the shared Random source, while the spawn points use the generator passed
 * in, so seeding that generator does not affect the draw. The functions keep no state between
 * calls.
 */
#include "game/data/helpers/utils.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "game/framework/ext/random_ex.h"

namespace Varrow::Utils {

namespace RandomEx = Quorvel::RandomEx;

std::vector<int> GetRandomlyIndexes(int count, const std::vector<float>& weights) {
  // This also protects the modulo in the loop from a size of 0. A count of 0 or less is accepted
  // with empty weights and returns an empty list.
  if (count > 0 && weights.empty()) throw std::invalid_argument("a weighted draw needs weights");
  std::vector<int> drawn;
  std::vector<float> remaining;
  std::vector<float> sums(weights.size());
  for (int i = 0; i < count; ++i) {
    // After as many draws as there are weights, the full set is restored and a new round begins.
    if (i % weights.size() == 0) remaining = weights;
    std::partial_sum(remaining.begin(), remaining.end(), sums.begin());
    const float draw = Random::Range(1.0f, sums.back());
    // Weights 10, 30, 60 give sums 10, 40, 100, so a draw of 35 picks index 1. Its weight then
    // becomes 0 and the sums 10, 10, 70: index 1 now repeats the sum before it, and the search
    // stops at index 0 first.
    const auto hit = std::ranges::find_if(sums, [draw](float sum) { return sum >= draw; });
    drawn.push_back(hit == sums.end() ? 0 : static_cast<int>(hit - sums.begin()));
    remaining[drawn.back()] = 0;
  }
  return drawn;
}

Vec3 GetRandomCircleEdgePosition(RandomGenerator& generator, float radius, float thickness) {
  // The jitter is drawn before the point; swapping the two would change the result for a given
  // seed.
  const float jitter = RandomEx::Next(generator, -thickness, thickness);
  return Math::Normalized(RandomEx::InsideUnitCircle(generator)) * (radius + jitter);
}

Vec3 GetRandomRectangleTopDownEdgePosition(RandomGenerator& generator, float x1, float x2, float y1, float y2,
                                           float thickness) {
  const bool bottom = generator.Next(2) == 0;
  const float jitter = RandomEx::Next(generator, -thickness, thickness);
  return {RandomEx::Next(generator, x1, x2), (bottom ? y1 : y2) + jitter, 0};
}

Vec3 GetRandomRectangleEdgePosition(RandomGenerator& generator, float x1, float x2, float y1, float y2,
                                    float thickness) {
  enum Side { kBottom, kRight, kTop, kLeft, kSides };
  const int side = generator.Next(kSides);
  const float jitter = RandomEx::Next(generator, -thickness, thickness);
  // On a horizontal side x is free and the jitter shifts y; on a vertical side it is the reverse.
  if (side == kBottom || side == kTop)
    return {RandomEx::Next(generator, x1, x2), (side == kBottom ? y1 : y2) + jitter, 0};
  return {(side == kLeft ? x1 : x2) + jitter, RandomEx::Next(generator, y1, y2), 0};
}

Vec3 GetRandomCirclePositionByDirection(RandomGenerator& generator, float radius, Vec3 direction) {
  // Only the signs of the direction count, not its angle, so the point can lie anywhere on that
  // quarter of the circle.
  const Vec3 point = glm::abs(Math::Normalized(RandomEx::InsideUnitCircle(generator)) * radius);
  return {point.x * Math::Sign(direction.x), point.y * Math::Sign(direction.y), 0};
}

std::string GetFormattedTextTime(float seconds) {
  constexpr double kLongest = 1e12;  // keeps the milliseconds within 64 bits
  // Rounding to milliseconds before dropping the fraction keeps a tiny float error from costing a
  // second: 59.9996 becomes 60000 ms and so 60 s, while 59.9 stays 59. NaN fails the comparison
  // and gives 0.
  const int64_t total = seconds > 0 ? std::llround(std::min<double>(seconds, kLongest) * 1000) / 1000 : 0;
  const int64_t days = total / 86400;
  const int64_t hours = total / 3600 % 24;
  const int64_t minutes = total / 60 % 60;
  // Smaller units are dropped as the time grows: 93784 seconds is 1 day, 2 hours, 3 minutes and 4
  // seconds, and reads "1d 2h 03m".
  if (days > 0) return Format("{0}d {1}h {2:D2}m", days, hours, minutes);
  if (hours > 0) return Format("{0}h {1:D2}m", hours, minutes);
  return Format("{0:D2}m {1:D2}s", minutes, total % 60);
}

float CalculateProgress(const std::vector<int>& sections, int points) {
  if (sections.size() <= 1) return 1;
  // Counts the thresholds at or below the points, searching from the end, so equal thresholds are
  // passed together.
  size_t reached = sections.size();
  while (reached > 0 && sections[reached - 1] > points) --reached;
  if (reached == sections.size()) return 1;

  const float count = static_cast<float>(sections.size());
  const float value = static_cast<float>(points);
  const float next = static_cast<float>(sections[reached]);
  // The first section starts at 0 points: with sections 10, 20, 40, having 5 points gives 5/10/3,
  // about 0.17. Points above 0 imply a positive threshold here, so the divisor is not 0.
  if (reached == 0) return points > 0 ? value / next / count : 0;
  const float last = static_cast<float>(sections[reached - 1]);
  return static_cast<float>(reached) / count + (value - last) / (next - last) * (1 / count);
}

}  // namespace Varrow::Utils

#include "game/framework/ext/random_ex.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quorvel::RandomEx {

Vec3 InsideUnitCircle(RandomGenerator& generator) {
  const double angle = 2 * std::numbers::pi * generator.NextDouble();
  const double radius = std::sqrt(generator.NextDouble());
  return {static_cast<float>(radius * std::cos(angle)), static_cast<float>(radius * std::sin(angle)), 0};
}

float Next(RandomGenerator& generator, float min, float max) {
  constexpr int kSteps = 100000;
  return min + (max - min) * static_cast<float>(generator.Next(0, kSteps + 1)) / kSteps;
}

}  // namespace Quorvel::RandomEx

namespace Quorvel::Utils {

namespace {

// The mean of two draws peaks in the middle of their range; folding it there puts the peak at the end.
template <class Number>
Number FoldedMean(Number low, Number high) {
  const Number first = Random::Range(low, 2 * high - low);
  const Number second = Random::Range(low, 2 * high - low);
  const Number mean = (first + second) / 2;
  return mean > high ? 2 * high - mean : mean;
}

}  // namespace

float RandomDoubleHigh(float min, float max) { return FoldedMean(std::min(min, max), std::max(min, max)); }
int RandomDoubleHigh(int min, int max) { return FoldedMean(std::min(min, max), std::max(min, max)); }

}  // namespace Quorvel::Utils

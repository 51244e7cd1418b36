#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace Quorvel::RandomEx {

Vec3 InsideUnitCircle(RandomGenerator& generator);  // z is 0
// One of 100001 evenly spaced values, both bounds among them.
float Next(RandomGenerator& generator, float min, float max);

}  // namespace Quorvel::RandomEx

// One step of a linear congruential generator. It keeps no state: for a sequence, feed it new seeds.
namespace Quorvel::Randomer {

constexpr uint32_t Random(uint32_t seed, uint32_t range = 0) {
  const uint32_t value = ((seed * 214013u + 2531011u) >> 16) & 0x7fff;
  return range == 0 ? value : value % range;
}

}  // namespace Quorvel::Randomer

namespace Quorvel::Utils {

// Between the bounds, in either order, and ever likelier towards the higher one.
float RandomDoubleHigh(float min, float max);
int RandomDoubleHigh(int min, int max);

// Weights are chances out of 1; what they leave over is shared evenly. Throws for an empty table.
template <class Key>
Key ProbabilityRandom(const std::vector<std::pair<Key, float>>& table) {
  const float draw = Random::Value();
  float sum = 0;
  for (const auto& [key, weight] : table) {
    sum += weight;
    if (draw < sum) return key;
  }
  return table.at(Random::Range(0, static_cast<int>(table.size()))).first;
}

}  // namespace Quorvel::Utils

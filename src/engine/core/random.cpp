/*
 * Two SplitMix64 generators sit in one lazily built holder: one serves the shared draws, the other
 * serves the looks. Shared draws all pass through Bits(), where a replacement function can step
 * in, while the looks read their own generator directly and never see the replacement. Both sides
 * turn raw bits into ranges, fractions and points through the same helpers, so equal bits give
 * equal results on either side.
 */
#include "engine/core/random.h"

#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>

namespace {

// Multiplies and shifts instead of taking a remainder: bits 0x80000000 with min 10 and limit 20
// give a width of 10, an offset of 5 and so 15. The width is taken in 64 bits because limit - min
// can overflow an int.
int Scale(uint32_t bits, int min, int limit) {
  const auto width = static_cast<uint64_t>(int64_t{limit} - min);
  return static_cast<int>(min + static_cast<int64_t>(bits * width >> 32));
}

// Mixed into the seed of the looks' source, so that the two never run the same sequence.
constexpr int64_t kLooksSalt = 0x6c6f6f6b73;

// A float holds 24 bits exactly, so the top 24 are kept; dividing by the largest of them makes 1
// reachable.
float ValueOf(uint32_t bits) {
  constexpr float kLargest24Bit = (1 << 24) - 1;
  return static_cast<float>(bits >> 8) / kLargest24Bit;
}

// The root spreads points evenly over the area: a value of 0.25 lands at radius 0.5, which
// encloses a quarter of the circle.
Vec2 PointInUnitCircle(float angle, float value) { return Math::Direction(angle) * std::sqrt(value); }

struct SharedSource {
  RandomGenerator generator{std::random_device()()};
  RandomGenerator looks{std::random_device()()};
  std::function<uint32_t()> replacement;
};

SharedSource& Source() {
  static SharedSource source;
  return source;
}

}  // namespace

// Costs the shared source one draw, so creating a generator shifts every later shared draw.
RandomGenerator::RandomGenerator() : RandomGenerator(Random::Bits()) {}
RandomGenerator::RandomGenerator(int64_t seed) : state(static_cast<uint64_t>(seed)) {}

// SplitMix64: neighbouring seeds, such as frame counts, give unrelated sequences.
uint32_t RandomGenerator::NextBits() {
  uint64_t mixed = state += 0x9E3779B97F4A7C15;
  mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
  mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
  return static_cast<uint32_t>((mixed ^ mixed >> 31) >> 32);
}

int RandomGenerator::Next() { return Next(std::numeric_limits<int>::max()); }
int RandomGenerator::Next(int limit) { return Next(0, limit); }

int RandomGenerator::Next(int min, int limit) {
  if (min > limit) throw std::out_of_range("The lower bound of a random range is above its upper bound");
  // Equal bounds still use up one draw here, unlike Random::Range, which draws nothing for an
  // empty range.
  return Scale(NextBits(), min, limit);
}

double RandomGenerator::NextDouble() { return std::ldexp(NextBits(), -32); }

namespace Random {

// A replacement set by SetSource stays in force; only the generators beneath it restart.
void Seed(int64_t seed) {
  Source().generator = RandomGenerator(seed);
  Source().looks = RandomGenerator(seed ^ kLooksSalt);
}
void SetSource(std::function<uint32_t()> source) { Source().replacement = std::move(source); }

uint32_t Bits() { return Source().replacement ? Source().replacement() : Source().generator.NextBits(); }

float Value() { return ValueOf(Bits()); }

float Range(float min, float max) { return std::lerp(min, max, Value()); }
int Range(int min, int limit) { return min < limit ? Scale(Bits(), min, limit) : min; }

Vec2 InsideUnitCircle() {
  // The angle is drawn before the radius, in a statement of its own, which fixes the order of the
  // two draws for a given seed.
  const float angle = Range(0.0f, 360.0f);
  return PointInUnitCircle(angle, Value());
}

}  // namespace Random

namespace Random::Looks {

RandomGenerator& Generator() { return Source().looks; }

float Value() { return ValueOf(Generator().NextBits()); }
float Range(float min, float max) { return std::lerp(min, max, Value()); }
int Range(int min, int limit) { return min < limit ? Scale(Generator().NextBits(), min, limit) : min; }

Vec2 InsideUnitCircle() {
  const float angle = Range(0.0f, 360.0f);
  return PointInUnitCircle(angle, Value());
}

}  // namespace Random::Looks

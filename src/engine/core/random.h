#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/math.h"

// A seeded generator: one seed gives one sequence on every machine.
class RandomGenerator {
 public:
  RandomGenerator();  // takes its seed from the shared source
  explicit RandomGenerator(int64_t seed);

  uint32_t NextBits();
  int Next();                    // [0, the largest int)
  int Next(int limit);           // [0, limit); 0 for a limit of 0, throws for a negative one
  int Next(int min, int limit);  // [min, limit); min when they are equal, throws when min is larger
  double NextDouble();           // [0, 1)

 private:
  uint64_t state;
};

// The shared source, which a battle's rules draw from. It starts from the system's entropy unless it is seeded.
namespace Random {

void Seed(int64_t seed);  // seeds the looks' source too, apart from this one
// Replaces the source of bits, to force a draw. An empty function brings the generator back.
void SetSource(std::function<uint32_t()> source);

uint32_t Bits();
float Value();                      // [0, 1], both ends included
float Range(float min, float max);  // both ends included
int Range(int min, int limit);      // [min, limit); min when the range is empty
Vec2 InsideUnitCircle();

}  // namespace Random

// The source of what only changes looks or sound: pitches, volumes, interface particles, idle animations. It never
// takes a draw from the shared source, so a battle plays the same whatever its sounds and pictures draw.
namespace Random::Looks {

float Value();                      // [0, 1], both ends included
float Range(float min, float max);  // both ends included
int Range(int min, int limit);      // [min, limit); min when the range is empty
Vec2 InsideUnitCircle();
RandomGenerator& Generator();

}  // namespace Random::Looks

#include "engine/core/noise.h"

#include <cmath>
#include <cstdint>

#include "engine/core/math.h"

namespace Noise {
namespace {

// The pattern repeats after this many units, which keeps the cell numbers small.
constexpr int kPeriod = 1 << 16;

uint32_t CellOf(float whole) { return static_cast<uint32_t>(static_cast<int>(std::fmod(whole, kPeriod))); }

// How far the slope through a cell's corner has risen at an offset from that corner.
float Slope(uint32_t column, uint32_t row, Vec2 offset) {
  uint32_t hash = (column % kPeriod * kPeriod + row % kPeriod + 1) * 0x9E3779B1;
  hash = (hash ^ hash >> 15) * 0x85EBCA77;
  hash ^= hash >> 13;
  return glm::dot(Math::Direction(static_cast<float>(hash % 360)), offset);
}

float Ease(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

float Perlin(float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
  const Vec2 corner = glm::floor(Vec2(x, y));
  const Vec2 inside = Vec2(x, y) - corner;
  const uint32_t column = CellOf(corner.x);
  const uint32_t row = CellOf(corner.y);
  const auto along = [&](uint32_t up) {
    return Math::Lerp(Slope(column, row + up, inside - Vec2(0, up)), Slope(column + 1, row + up, inside - Vec2(1, up)),
                      Ease(inside.x));
  };
  constexpr float kHalfOverPeak = 0.70710678f;  // unit slopes reach at most the root of a half
  return Math::Clamp01(0.5f + Math::Lerp(along(0), along(1), Ease(inside.y)) * kHalfOverPeak);
}

}  // namespace Noise

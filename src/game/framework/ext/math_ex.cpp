/*
 * Tests vectors for zero, draws random offsets and positions, and blends vectors and rotations by
 * a share. The rotation overloads end in the one with four shares, and those with a single share
 * clamp it first.
 */
#include "game/framework/ext/math_ex.h"

#include <limits>

#include "engine/core/random.h"

namespace Quorvel::MathEx {

namespace {

float Spread(float reach) { return Random::Range(-reach, reach); }

}  // namespace

bool Any(Vec2 vector) { return Any(Vec3(vector, 0)); }

bool Any(Vec3 vector) {
  return glm::any(glm::greaterThan(glm::abs(vector), Vec3(std::numeric_limits<float>::denorm_min())));
}

Vec2 Randomize(Vec2 vector) {
  const float x = Spread(vector.x);
  return {x, Spread(vector.y)};
}

Vec3 Randomize(Vec3 vector) {
  const Vec2 flat = Randomize(Vec2(vector));
  return {flat, Spread(vector.z)};
}

Vec2 RandomOnRectEdge(float width, float height) {
  const bool topOrBottom = Random::Value() < 0.5f;
  const float side = Random::Value() < 0.5f ? 1 : -1;
  const Vec2 half = Vec2(width, height) * 0.5f;
  // One coordinate is fixed to an edge and the other drawn along it: a 4 by 2 rectangle gives y =
  // 1 or -1 with x from -2 to 2, or x = 2 or -2 with y from -1 to 1.
  return topOrBottom ? Vec2(Spread(half.x), side * half.y) : Vec2(side * half.x, Spread(half.y));
}

float RandomRadius(float startRadius, float endRadius) {
  const float radius = Random::Range(startRadius, endRadius);
  return Random::Value() < 0.5f ? -radius : radius;
}

Vec3 LerpTo(Vec3 from, Vec3 to, Vec3 t) { return from + (to - from) * glm::clamp(t, 0.0f, 1.0f); }

Quat LerpTo(Quat from, Quat to, float t) { return LerpTo(from, to, Vec4(Math::Clamp01(t))); }
Quat LerpTo(Quat from, float x, float y, float z, float t) { return LerpTo(from, Math::FromEuler({x, y, z}), t); }

Quat LerpTo(Quat from, Quat to, Vec4 amount) {
  // A quaternion and its negative are the same rotation; flipping one when the dot product is
  // negative picks the shorter way.
  if (glm::dot(from, to) < 0) to = -to;
  const Vec4 blend = glm::mix(Vec4(from.x, from.y, from.z, from.w), Vec4(to.x, to.y, to.z, to.w), amount);
  return glm::normalize(Quat(blend.w, blend.x, blend.y, blend.z));
}

}  // namespace Quorvel::MathEx

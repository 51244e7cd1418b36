/*
 * Scalar, vector and rotation helpers whose angles are in degrees. Degenerate input mostly gets a
 * defined result instead of NaN: a vector without direction normalizes to zero, and the rotation
 * builders turn that into no rotation. Repeat underlies the wrapping functions, and FromEuler and
 * ToEuler depend on sharing one axis order.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/angles.h"

namespace Math {
namespace {

constexpr float kTinyLength = 1e-5f;

template <class Vector>
Vector StepTowards(Vector from, Vector to, float maxStep) {
  const float distance = glm::distance(from, to);
  // The test for zero matters when maxStep is negative, where the division would otherwise be 0 /
  // 0.
  return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

template <class Vector>
Vector UnitOrZero(Vector vector) {
  const float length = glm::length(vector);
  return length > kTinyLength ? vector / length : Vector(0);
}

float WholeTurn(float radians) {
  const float angle = Repeat(radians * kRadToDeg, 360);
  // A tiny negative angle wraps to just under 360 or, by rounding, to 360 itself; both become 0.
  return angle > 360 - 1e-4f ? 0 : angle;
}

}  // namespace

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
float Round(float value) { return std::nearbyint(value); }

int TruncateToInt(double value) {
  constexpr int kSmallest = std::numeric_limits<int>::min();
  // Casting NaN or an out-of-range value is undefined; both fail this test and give the smallest
  // int. The upper bound is 2^31, which a double holds exactly.
  return value >= kSmallest && value < -static_cast<double>(kSmallest) ? static_cast<int>(value) : kSmallest;
}

int RoundToInt(float value) { return TruncateToInt(Round(value)); }
int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float Repeat(float value, float length) {
  // floor lifts negatives into range: -30 over 360 gives 330. The clamp catches rounding, so the
  // result can equal `length`.
  return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

// With length 5, the value 7 is 2 past the turning point and gives 3.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

float DeltaAngle(float from, float to) {
  const float delta = Repeat(to - from, 360);
  // Takes the shorter way: 10 to 350 is 340, hence -20. Opposite angles give 180, not -180.
  return delta > 180 ? delta - 360 : delta;
}

bool Approximately(float a, float b) {
  // The tolerance is relative, so near zero it all but vanishes: 0 and 1e-7 are not approximately
  // equal.
  return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

int Modulo(int value, int divisor) {
  if (divisor <= 0) throw std::domain_error("Modulo needs a positive divisor");
  const int remainder = value % divisor;
  // The language's remainder takes the sign of the value: -1 % 5 is -1, which becomes 4.
  return remainder < 0 ? remainder + divisor : remainder;
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) { return StepTowards(from, to, maxStep); }
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) { return StepTowards(from, to, maxStep); }

Vec2 Normalized(Vec2 vector) { return UnitOrZero(vector); }
Vec3 Normalized(Vec3 vector) { return UnitOrZero(vector); }

Vec2 ClampLength(Vec2 vector, float maxLength) {
  return glm::length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

Vec2 Direction(float angle) { return {std::cos(angle * kDegToRad), std::sin(angle * kDegToRad)}; }
float AngleOf(Vec2 direction) { return Atan2(direction.y, direction.x) * kRadToDeg; }
// Dot and cross product both carry the two lengths as a factor, so the vectors need not be
// normalized. From (1, 0) to (0, 1) is 90.
float SignedAngle(Vec2 from, Vec2 to) { return AngleOf({glm::dot(from, to), from.x * to.y - from.y * to.x}); }

Vec2 Rotate(Vec2 vector, float angle) {
  const Vec2 turn = Direction(angle);
  return {vector.x * turn.x - vector.y * turn.y, vector.x * turn.y + vector.y * turn.x};
}

Quat RotationZ(float angle) {
  const Vec2 half = Direction(angle / 2);
  return {half.x, 0, 0, half.y};
}

Quat AngleAxis(float angle, Vec3 axis) {
  axis = Normalized(axis);
  return axis == Vec3(0) ? kNoRotation : glm::angleAxis(angle * kDegToRad, axis);
}

Quat FromEuler(Vec3 angles) {
  // The rightmost factor acts first: Z, then X, then Y. ToEuler reads the matrix on that
  // assumption.
  return AngleAxis(angles.y, {0, 1, 0}) * AngleAxis(angles.x, {1, 0, 0}) * RotationZ(angles.z);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float sinX = Clamp(-m[2][1], -1, 1);
  // With X at a quarter turn either way, Y and Z turn about the same axis, so the whole turn is
  // given to Y. The clamp above keeps rounding from pushing Asin out of its domain.
  if (std::abs(sinX) > 0.99999f) return {WholeTurn(Asin(sinX)), WholeTurn(Atan2(-m[0][2], m[0][0])), 0};
  return {WholeTurn(Asin(sinX)), WholeTurn(Atan2(m[2][0], m[2][2])), WholeTurn(Atan2(m[0][1], m[1][1]))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // `up` was zero or parallel to `forward`, so another is chosen. Looking straight up or down, the
  // Z-based choice keeps x at (1, 0, 0).
  if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(0, 0, -z.y), z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace Math

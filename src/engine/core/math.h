#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// An axis-aligned rectangle, y up.
struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  bool Overlaps(const Rect& other) const { return !Intersection(other).Empty(); }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  void Include(Vec2 p) { *this = {glm::min(min, p), glm::max(max, p)}; }
  bool operator==(const Rect&) const = default;
};

// Angles are degrees, counter-clockwise, unless a name says otherwise.
namespace Math {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

// Halves go to the even neighbour.
float Round(float value);
// These give the smallest int for a value that no int can hold, NaN included.
int RoundToInt(float value);
int FloorToInt(double value);
int CeilToInt(double value);
int TruncateToInt(double value);

// Unlike std::clamp, defined for min > max: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
  return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
constexpr float Sign(float value) { return value < 0 ? -1.0f : 1.0f; }  // 1 for 0

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
  static_assert(!std::is_integral_v<T>, "blend floats, then round");
  return LerpUnclamped(from, to, Clamp01(t));
}
float InverseLerp(float from, float to, float value);  // clamped; 0 for an empty range
float Repeat(float value, float length);               // wraps into [0, length]
float PingPong(float value, float length);
float DeltaAngle(float from, float to);  // the short way round
bool Approximately(float a, float b);
// The remainder in [0, divisor), also for a negative value. Throws for a divisor of 0 or less.
int Modulo(int value, int divisor);

float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

// Zero for a vector too short to have a direction, where glm::normalize gives NaN.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
Vec2 ClampLength(Vec2 vector, float maxLength);

Vec2 Direction(float angle);    // 0 points right
float AngleOf(Vec2 direction);  // in [-180, 180]
float SignedAngle(Vec2 from, Vec2 to);
Vec2 Rotate(Vec2 vector, float angle);

inline const Quat kNoRotation{1, 0, 0, 0};
Quat RotationZ(float angle);
Quat AngleAxis(float angle, Vec3 axis);
Quat FromEuler(Vec3 angles);  // turns about z, then x, then y
Vec3 ToEuler(Quat rotation);  // each in [0, 360)
// Turns +z to `forward` and +y as near to `up` as it can.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

}  // namespace Math

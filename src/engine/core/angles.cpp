#include "engine/core/angles.h"

#include <cmath>
#include <limits>

namespace Math {
namespace {

constexpr double kHalfPi = 1.57079632679489661923;
constexpr double kQuarterPi = 0.78539816339744830962;
constexpr double kTanEighthPi = 0.41421356237309504880;

// atan(t) for t in [0, 1]. Above tan(pi/8) the angle is taken from pi/4, then halved once more, which leaves
// |t| < 0.2 for the series: its thirteen terms reach below 1e-17.
double AtanOfUnit(double t) {
  double base = 0;
  if (t > kTanEighthPi) {
    base = kQuarterPi;
    t = (t - 1) / (t + 1);
  }
  t = t / (1 + std::sqrt(1 + t * t));
  const double t2 = t * t;
  double sum = 0;
  for (int k = 12; k >= 0; --k) sum = (k % 2 == 0 ? 1.0 : -1.0) / (2 * k + 1) + t2 * sum;
  return base + 2 * (t * sum);
}

// The angle of (x, y) for finite doubles, not both zero, in [0, pi]; the caller gives it y's sign.
double AngleOfMagnitudes(double y, double x) {
  const double ay = std::fabs(y), ax = std::fabs(x);
  const double angle = ay <= ax ? AtanOfUnit(ay / ax) : kHalfPi - AtanOfUnit(ax / ay);
  return x < 0 ? 2 * kHalfPi - angle : angle;
}

}  // namespace

float Atan2(float y, float x) {
  if (std::isnan(x) || std::isnan(y)) return std::numeric_limits<float>::quiet_NaN();
  double angle;
  if (std::isinf(x) || std::isinf(y)) {
    const double across = std::isinf(y) ? (std::isinf(x) ? kQuarterPi : kHalfPi) : 0;
    angle = std::signbit(x) ? 2 * kHalfPi - across : across;
  } else if (y == 0) {
    angle = std::signbit(x) ? 2 * kHalfPi : 0;
  } else if (x == 0) {
    angle = kHalfPi;
  } else {
    angle = AngleOfMagnitudes(y, x);
  }
  return static_cast<float>(std::copysign(angle, static_cast<double>(y)));
}

float Asin(float x) {
  if (!(std::fabs(x) <= 1)) return std::numeric_limits<float>::quiet_NaN();
  if (x == 0) return x;
  const double d = x;
  const double across = std::sqrt((1 - d) * (1 + d));
  return static_cast<float>(std::copysign(AngleOfMagnitudes(d, across), d));
}

float Acos(float x) {
  if (!(std::fabs(x) <= 1)) return std::numeric_limits<float>::quiet_NaN();
  const double d = x;
  if (std::fabs(d) == 1) return d > 0 ? 0.0f : static_cast<float>(2 * kHalfPi);
  return static_cast<float>(AngleOfMagnitudes(std::sqrt((1 - d) * (1 + d)), d));
}

float Tan(float x) {
  if (!std::isfinite(x)) return std::numeric_limits<float>::quiet_NaN();
  if (x == 0) return x;  // with its sign
  // x less a whole number of quarter turns, with pi/2 in two parts: the first has 33 bits, so k times it is exact.
  constexpr double kHalfPiHigh = 1.57079632673412561417e+00;
  constexpr double kHalfPiLow = 6.07710050650619224932e-11;
  const double d = x;
  const double k = std::nearbyint(d / kHalfPi);
  const double r = d - k * kHalfPiHigh - k * kHalfPiLow;  // |r| <= pi/4
  const double r2 = r * r;
  // The Taylor series of sin and cos, each to the twentieth power: below 1e-17 for |r| <= pi/4.
  double sineTail = 0, cosineTail = 0;
  for (int n = 21; n >= 3; n -= 2) sineTail = r2 / (n * (n - 1)) * (1 - sineTail);
  for (int n = 20; n >= 2; n -= 2) cosineTail = r2 / (n * (n - 1)) * (1 - cosineTail);
  const double sine = r - r * sineTail, cosine = 1 - cosineTail;
  const bool odd = std::fmod(std::fabs(k), 2) == 1;
  return static_cast<float>(odd ? -cosine / sine : sine / cosine);
}

}  // namespace Math

/*
 * Evaluates curves and gradients between sorted keys. The constructors sort, and the binary
 * searches rely on that order. A curve first wraps a time outside its keys, then both find the
 * first key after the time and blend towards it from the one before.
 */
#include "engine/core/curve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace {

float Wrap(float time, float start, float end, WrapMode mode) {
  if (mode == WrapMode::Loop) return start + Math::Repeat(time - start, end - start);
  if (mode == WrapMode::PingPong) return start + Math::PingPong(time - start, end - start);
  return time;
}

float Hermite(const Curve::Key& from, const Curve::Key& to, float time) {
  // An infinite slope can't go through the formula below; the earlier value holds until the next
  // key's time.
  if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  // The tangent part vanishes at both keys. With flat tangents from (0, 0) to (2, 10), time 0.5
  // gives t = 0.25 and 10 * 0.0625 * 2.5 = 1.5625.
  return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
         (from.outTangent * rest - to.inTangent * t) * span * t * rest;
}

}  // namespace

Curve::Curve(std::vector<Key> keys, WrapMode wrap) : preWrap(wrap), postWrap(wrap), keys(std::move(keys)) {
  // Stable, so keys at the same time keep their given order, and the last of them counts from that
  // time on.
  std::ranges::stable_sort(this->keys, {}, &Key::time);
}

Curve Curve::Constant(float value) { return Linear(0, value, 1, value); }

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
  return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  return Curve({{startTime, startValue}, {endTime, endValue}});
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const float start = keys.front().time;
  const float end = keys.back().time;
  if (time < start) time = Wrap(time, start, end, preWrap);
  if (time > end) time = Wrap(time, start, end, postWrap);

  // The next key is strictly later than the time and the one before it is not, so the span Hermite
  // divides by is never zero.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  return Hermite(next[-1], *next, time);
}

Gradient::Gradient(std::vector<Stop> stops) : stops(std::move(stops)) {
  std::ranges::stable_sort(this->stops, {}, &Stop::time);
}

Color Gradient::Evaluate(float time) const {
  if (stops.empty()) return Color::White();
  const auto next = std::ranges::upper_bound(stops, time, {}, &Stop::time);
  if (next == stops.begin()) return stops.front().color;
  if (next == stops.end()) return stops.back().color;
  return Math::Lerp(next[-1].color, next->color, Math::InverseLerp(next[-1].time, next->time, time));
}

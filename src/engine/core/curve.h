#pragma once

#include <vector>

#include "engine/core/color.h"

enum class WrapMode { Clamp, Loop, PingPong };

// A value over time: cubic Hermite segments between keys. Without keys it is 0 everywhere.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;  // slopes, in value per unit of time; an infinite one makes a step
    float outTangent = 0;
  };

  Curve() = default;
  explicit Curve(std::vector<Key> keys, WrapMode wrap = WrapMode::Clamp);

  static Curve Constant(float value);
  static Curve Linear(float startTime, float startValue, float endTime, float endValue);
  static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);  // flat tangents

  float Evaluate(float time) const;
  const std::vector<Key>& Keys() const { return keys; }  // by ascending time
  float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

  WrapMode preWrap = WrapMode::Clamp;
  WrapMode postWrap = WrapMode::Clamp;

 private:
  std::vector<Key> keys;
};

// A colour over the times 0 to 1. Without stops it is white.
class Gradient {
 public:
  struct Stop {
    float time = 0;
    Color color;
  };

  Gradient() = default;
  explicit Gradient(std::vector<Stop> stops);

  Color Evaluate(float time) const;
  const std::vector<Stop>& Stops() const { return stops; }

 private:
  std::vector<Stop> stops;
};

enum class MinMaxMode { Constant, Curve, TwoConstants, TwoCurves };

// A constant, a curve, or a blend between two of either. A single value lives in the `max` members.
template <class Value, class OverTime>
struct MinMaxOf {
  MinMaxOf(Value constant = {}) : min(constant), max(constant) {}
  MinMaxOf(Value min, Value max) : mode(MinMaxMode::TwoConstants), min(min), max(max) {}
  MinMaxOf(OverTime curve) : mode(MinMaxMode::Curve), curveMax(std::move(curve)) {}

  // `blend` picks between the two bounds; pass a random number from 0 to 1.
  Value Evaluate(float time, float blend = 1) const {
    if (mode == MinMaxMode::Constant) return max;
    if (mode == MinMaxMode::TwoConstants) return min + (max - min) * blend;
    const Value high = curveMax.Evaluate(time);
    if (mode == MinMaxMode::Curve) return high;
    const Value low = curveMin.Evaluate(time);
    return low + (high - low) * blend;
  }

  MinMaxMode mode = MinMaxMode::Constant;
  Value min{};
  Value max{};
  OverTime curveMin;
  OverTime curveMax;
};

using MinMax = MinMaxOf<float, Curve>;
using MinMaxColor = MinMaxOf<Color, Gradient>;

#pragma once

#include <cmath>
#include <vector>

#include "engine/core/math.h"

// The geometry of a shape at one moment. Refilling one reuses its memory.
struct Outline {
  enum class Kind {
    Disc,     // one point and a radius
    Polygon,  // convex and filled
    Loop,     // the closed line through the points, and nothing inside it
  };

  void SetDisc(Vec2 center, float discRadius);

  Rect Bounds() const;
  bool Finite() const;
  bool Touches(const Outline& other) const;
  Vec2 ClosestPoint(Vec2 point) const;

  Kind kind = Kind::Disc;
  float radius = 0;
  std::vector<Vec2> points;
};

inline bool IsFinite(Vec2 vector) { return std::isfinite(vector.x) && std::isfinite(vector.y); }

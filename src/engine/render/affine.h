#pragma once

#include <array>

#include "engine/core/math.h"

// Four corners: bottom left, top left, top right, bottom right.
using Quad = std::array<Vec2, 4>;

// A flat placement: where the unit steps along x and y lead, and where the origin lies.
struct Affine {
  // What is left of a 3D placement when depth is ignored.
  static Affine Of(const Mat4& matrix) { return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])}; }
  static Affine Scaling(Vec2 scale, Vec2 origin = {}) { return {{scale.x, 0}, {0, scale.y}, origin}; }

  Vec2 operator*(Vec2 point) const { return origin + Turn(point); }
  Affine operator*(const Affine& inner) const { return {Turn(inner.x), Turn(inner.y), *this * inner.origin}; }
  Vec2 Turn(Vec2 vector) const { return x * vector.x + y * vector.y; }

  Quad Corners(const Rect& rect) const {
    const Affine& self = *this;
    return {self * rect.min, self * Vec2(rect.min.x, rect.max.y), self * rect.max, self * Vec2(rect.max.x, rect.min.y)};
  }
  Rect Bounds(const Rect& rect) const {
    return Rect::Around(*this * rect.Center(), glm::abs(x * rect.Width()) + glm::abs(y * rect.Height()));
  }
  // Not finite for a placement that flattens everything to a line.
  Affine Inverse() const {
    const float area = x.x * y.y - x.y * y.x;
    const Affine turn{Vec2(y.y, -x.y) / area, Vec2(-y.x, x.x) / area};
    return {turn.x, turn.y, -turn.Turn(origin)};
  }
  Vec2 Scale() const { return {glm::length(x), glm::length(y)}; }

  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0, 0};
};

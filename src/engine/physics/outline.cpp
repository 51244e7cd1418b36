#include "engine/physics/outline.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <array>
#include <limits>

namespace {

// The solver lets solids rest this far off a polygon or a line. What it holds there still counts as touching.
constexpr float kSkin = b2_polygonRadius;

// A convex part of an outline: all of it, or one edge of a loop.
struct Piece {
  std::array<b2Vec2, 4> corners;
  int count = 0;
};

size_t PieceCount(const Outline& outline) { return outline.kind == Outline::Kind::Loop ? outline.points.size() : 1; }

Piece PieceOf(const Outline& outline, size_t index) {
  Piece piece;
  piece.count = outline.kind == Outline::Kind::Loop ? 2 : static_cast<int>(outline.points.size());
  for (int i = 0; i < piece.count; ++i) {
    const Vec2 point = outline.points[(index + i) % outline.points.size()];
    piece.corners.at(i).Set(point.x, point.y);
  }
  return piece;
}

b2DistanceOutput Gap(const Piece& from, const Piece& to) {
  b2DistanceInput input;
  input.proxyA.Set(from.corners.data(), from.count, 0);
  input.proxyB.Set(to.corners.data(), to.count, 0);
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  input.useRadii = false;
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output;
}

// Whether the point lies in the convex polygon or on its edge. Not for a polygon that has no area and a point in line.
bool Inside(const std::vector<Vec2>& corners, Vec2 point) {
  bool left = false;
  bool right = false;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 edge = corners[(i + 1) % corners.size()] - corners[i];
    const Vec2 to = point - corners[i];
    const float side = edge.x * to.y - edge.y * to.x;
    left = left || side > 0;
    right = right || side < 0;
  }
  return left != right;
}

}  // namespace

void Outline::SetDisc(Vec2 center, float discRadius) {
  kind = Kind::Disc;
  radius = discRadius;
  points.assign(1, center);
}

Rect Outline::Bounds() const {
  Rect bounds{points.front(), points.front()};
  for (const Vec2& point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  return {bounds.min - radius, bounds.max + radius};
}

bool Outline::Finite() const { return std::isfinite(radius) && std::ranges::all_of(points, IsFinite); }

bool Outline::Touches(const Outline& other) const {
  const float reach = radius + other.radius;
  if (kind == Kind::Disc && other.kind == Kind::Disc) {
    const Vec2 offset = other.points.front() - points.front();
    return glm::dot(offset, offset) <= reach * reach;
  }
  // A disc whose centre is inside a polygon touches it, and the crowd in a large trigger is mostly that.
  if (kind == Kind::Polygon && other.kind == Kind::Disc && Inside(points, other.points.front())) return true;
  if (kind == Kind::Disc && other.kind == Kind::Polygon && Inside(other.points, points.front())) return true;
  for (size_t i = 0; i < PieceCount(*this); ++i) {
    const Piece own = PieceOf(*this, i);
    for (size_t j = 0; j < PieceCount(other); ++j) {
      if (Gap(own, PieceOf(other, j)).distance <= reach + kSkin) return true;
    }
  }
  return false;
}

Vec2 Outline::ClosestPoint(Vec2 point) const {
  if (kind == Kind::Disc) {
    const Vec2 offset = point - points.front();
    return glm::length(offset) <= radius ? point : points.front() + Math::Normalized(offset) * radius;
  }
  constexpr float kInside = 1e-5f;
  const Piece probe{{b2Vec2(point.x, point.y)}, 1};
  Vec2 closest = point;
  float shortest = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < PieceCount(*this); ++i) {
    const b2DistanceOutput gap = Gap(PieceOf(*this, i), probe);
    if (gap.distance < shortest) {
      shortest = gap.distance;
      closest = {gap.pointA.x, gap.pointA.y};
    }
  }
  return shortest < kInside ? point : closest;
}

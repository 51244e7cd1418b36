/*
 * Picks random points on or near the edge of a circle or a rectangle, with z at 0 for the
 * rectangles. Randomness comes from the caller's generator alone, so the number and order of draws
 * decide what a seed yields; reordering them changes the points.
 */
#include "game/data/helpers/spawn_edges.h"

#include "engine/core/random.h"
#include "game/framework/ext/random_ex.h"

namespace Varrow::Utils {

namespace RandomEx = Quorvel::RandomEx;

Vec3 GetRandomCircleEdgePosition(RandomGenerator& generator, float radius, float thickness) {
  const float jitter = RandomEx::Next(generator, -thickness, thickness);
  // Normalizing pushes a point from inside the circle out to its rim, and the jitter then moves it
  // in or out.
  return Math::Normalized(RandomEx::InsideUnitCircle(generator)) * (radius + jitter);
}

Vec3 GetRandomRectangleTopDownEdgePosition(RandomGenerator& generator, float x1, float x2, float y1, float y2,
                                           float thickness) {
  const bool bottom = generator.Next(2) == 0;
  const float jitter = RandomEx::Next(generator, -thickness, thickness);
  return {RandomEx::Next(generator, x1, x2), (bottom ? y1 : y2) + jitter, 0};
}

Vec3 GetRandomRectangleEdgePosition(RandomGenerator& generator, float x1, float x2, float y1, float y2,
                                    float thickness) {
  enum Side { kBottom, kRight, kTop, kLeft, kSides };
  // The side is drawn before the place on it, so a short side is as likely as a long one.
  const int side = generator.Next(kSides);
  const float jitter = RandomEx::Next(generator, -thickness, thickness);
  if (side == kBottom || side == kTop)
    return {RandomEx::Next(generator, x1, x2), (side == kBottom ? y1 : y2) + jitter, 0};
  return {(side == kLeft ? x1 : x2) + jitter, RandomEx::Next(generator, y1, y2), 0};
}

Vec3 GetRandomCirclePositionByDirection(RandomGenerator& generator, float radius, Vec3 direction) {
  // The absolute value folds the point into the quadrant where x and y are positive; the
  // direction's signs then mirror it into the wanted one.
  const Vec3 point = glm::abs(Math::Normalized(RandomEx::InsideUnitCircle(generator)) * radius);
  return {point.x * Math::Sign(direction.x), point.y * Math::Sign(direction.y), 0};
}

}  // namespace Varrow::Utils

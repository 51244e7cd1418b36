#include "engine/physics/outline.h"

#include <gtest/gtest.h>

namespace {

Outline Polygon(std::vector<Vec2> corners) {
  Outline polygon;
  polygon.kind = Outline::Kind::Polygon;
  polygon.points = std::move(corners);
  return polygon;
}

Outline Disc(Vec2 center, float radius) {
  Outline disc;
  disc.SetDisc(center, radius);
  return disc;
}

TEST(OutlineTest, DiscAgainstPolygonEitherWayRound) {
  // A 4 x 2 box turned by 45 degrees about the origin, its corners clockwise, and a line that has no area.
  const float h = std::sqrt(0.5f);
  const Outline turned =
      Polygon({{-2 * h + h, -2 * h - h}, {-2 * h - h, -2 * h + h}, {2 * h - h, 2 * h + h}, {2 * h + h, 2 * h - h}});
  const Outline line = Polygon({{0, 0}, {2, 0}, {2, 0}, {0, 0}});
  struct Case {
    const Outline& polygon;
    Vec2 center;
    float radius;
    bool touches;
  };
  const Case cases[] = {
      {turned, {0, 0}, 0.1f, true},                  // centre inside
      {turned, {1.2f, 1.2f}, 0.1f, true},            // inside, near the far end
      {turned, {h, -h}, 0.1f, true},                 // on an edge
      {turned, {1.1f * h, -1.1f * h}, 0.2f, true},   // outside, within its radius of the edge
      {turned, {1.5f * h, -1.5f * h}, 0.2f, false},  // outside, beyond it
      {turned, {1.9f, 1.9f}, 0.5f, false},           // past its end, inside the box around it
      {line, {1, 0}, 0.1f, true},                    // on the line
      {line, {3, 0}, 0.5f, false},                   // in line with it, beyond its end
      {line, {1, 0.3f}, 0.2f, false},                // beside it
  };
  for (const Case& c : cases) {
    const Outline disc = Disc(c.center, c.radius);
    EXPECT_EQ(c.polygon.Touches(disc), c.touches) << c.center.x << ", " << c.center.y;
    EXPECT_EQ(disc.Touches(c.polygon), c.touches) << c.center.x << ", " << c.center.y;
  }
}

}  // namespace

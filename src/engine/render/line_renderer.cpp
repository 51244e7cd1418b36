/*
 * Turns a row of points into a strip of triangles whose width and colour follow curves along its
 * length. The subclass fills a shared scratch list through WorldPoints, once for Bounds and again
 * for each Draw, so nothing is cached between them. Draw then merges points that touch, picks a
 * picture to suit the width on screen, lays a pair of vertices across the band at each joint and
 * hands the whole strip to the painter in one call.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/render/stock_pictures.h"
#include "engine/scene/node.h"

namespace {

constexpr float kLongestMitre = 2;  // in half widths; a sharper bend pinches rather than spikes
// Widths and colours are read at the joints, so long stretches are cut up until there are about this many.
constexpr float kFewestSections = 12;

// One list serves all ribbons to spare allocations. Each call empties it, so finish with one
// result before asking for the next.
std::vector<Vec2>& ScratchPoints() {
  static std::vector<Vec2> points;
  points.clear();
  return points;
}

Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }

// The sideways step at a bend, lengthened so that the band keeps its width through it. A right
// angle gives a dot product of 0.71 and so a length of 1.41; bends beyond 120 degrees stay at 2. A
// full reversal has no middle direction and takes the left of the outgoing section.
Vec2 Mitre(Vec2 incoming, Vec2 outgoing) {
  const Vec2 middle = Math::Normalized(incoming + outgoing);
  if (middle == Vec2(0)) return LeftOf(outgoing);
  return LeftOf(middle) / std::max(glm::dot(middle, outgoing), 1 / kLongestMitre);
}

}  // namespace

void RibbonRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("width", width).AtLeast(0);
  fields("widthCurve", widthCurve);
  fields("gradient", gradient);
  fields("sprite", sprite);
}

void RibbonRenderer::SetWidth(float value) {
  width = value;
  BoundsChanged();
}

// The box grows by the longest mitre on each side: with a width of 0.2 and a highest key of 1, it
// gains 0.4 in all, 0.2 at either edge.
Rect RibbonRenderer::Bounds() const {
  std::vector<Vec2>& points = ScratchPoints();
  WorldPoints(points);
  if (points.size() < 2) return Rect::Around(Position(), Vec2(0));
  Rect bounds{points.front(), points.front()};
  for (const Vec2& point : points) bounds.Include(point);
  float widest = 0;
  for (const Curve::Key& key : widthCurve.Keys()) widest = std::max(widest, key.value);
  return Rect::Around(bounds.Center(), bounds.Size() + width * widest * kLongestMitre);
}

void RibbonRenderer::Draw(Painter& painter, const View& view) const {
  std::vector<Vec2>& points = ScratchPoints();
  WorldPoints(points);
  const auto touch = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-3f; };
  // A section without length has no direction. Once two points are left, `length` is above zero,
  // as the division by it below needs.
  points.erase(std::unique(points.begin(), points.end(), touch), points.end());
  if (points.size() < 2) return;
  const bool closed = touch(points.front(), points.back());
  const size_t sections = points.size() - 1;
  float length = 0;
  for (size_t i = 0; i < sections; ++i) length += glm::distance(points[i], points[i + 1]);

  const float pixels = width * view.pixelsPerUnit;
  const Picture& picture = sprite ? sprite->PictureFor(pixels / sprite->Size().y) : StockPictures::Band(pixels);
  // The plain band's picture is drawn larger, so that its height less 2 spans the width: at a
  // height of 10, a half width of 0.1 becomes 0.125.
  const float halfWidth = width / 2 * (sprite ? 1 : picture.Size().y / (picture.Size().y - 2));

  static std::vector<Vertex> vertices;
  static std::vector<int> indices;
  vertices.clear();
  indices.clear();
  const auto addJoint = [&](Vec2 point, Vec2 side, float t) {
    const int at = static_cast<int>(vertices.size());
    // Joint n owns vertices 2n and 2n + 1, right side first. The second joint thus adds triangles
    // 0, 1, 3 and 0, 3, 2.
    if (at > 0) indices.insert(indices.end(), {at - 2, at - 1, at + 1, at - 2, at + 1, at});
    const Vec2 reach = side * halfWidth * widthCurve.Evaluate(t);
    const Color shade = gradient.Evaluate(t);
    vertices.push_back({point - reach, {t, 0}, shade});
    vertices.push_back({point + reach, {t, 1}, shade});
  };
  const auto direction = [&](size_t section) { return Math::Normalized(points[section + 1] - points[section]); };

  // A closed band enters its first joint from the last section, so the seam is mitred like any
  // bend. An open one starts square.
  Vec2 incoming = direction(closed ? sections - 1 : 0);
  float t = 0;
  for (size_t i = 0; i < sections; ++i) {
    const Vec2 outgoing = direction(i);
    const float share = glm::distance(points[i], points[i + 1]) / length;
    addJoint(points[i], Mitre(incoming, outgoing), t);
    // A section with half the length is cut into 6, which adds 5 joints; one with less than an
    // eighth gets none.
    const float cuts = std::round(share * kFewestSections);
    for (float cut = 1; cut < cuts; ++cut) {
      addJoint(Math::Lerp(points[i], points[i + 1], cut / cuts), LeftOf(outgoing), t + share * cut / cuts);
    }
    t += share;
    incoming = outgoing;
  }
  // The end is set to exactly 1, free of the rounding that `t` has gathered.
  addJoint(points.back(), Mitre(incoming, closed ? direction(0) : incoming), 1);
  painter.DrawTriangles(&picture, vertices, indices, view.toScreen, CurrentPaint());
}

void LineRenderer::Describe(Fields& fields) {
  RibbonRenderer::Describe(fields);
  fields("positions", positions);
  fields("worldSpace", worldSpace);
  fields("loop", loop);
}

void LineRenderer::SetPositionCount(int count) {
  positions.resize(std::max(count, 0));
  BoundsChanged();
}

// Throws std::out_of_range when there is no such point; a negative index ends there too.
void LineRenderer::SetPositionAt(int index, Vec3 position) {
  positions.at(index) = position;
  BoundsChanged();
}

// `points` must come in empty, since a loop closes by repeating its front. Two points make no
// loop: the way back would only cover the way there.
void LineRenderer::WorldPoints(std::vector<Vec2>& points) const {
  for (const Vec3& position : positions) points.emplace_back(worldSpace ? position : GetNode()->ToWorld(position));
  if (loop && positions.size() > 2) points.push_back(points.front());
}

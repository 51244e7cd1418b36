/*
 * Evaluates cubic curves and lays the positions of a line renderer along them. The GetPoint
 * overloads feed one another: a power becomes a handle length, a length becomes a direction, and
 * directions become the two inner control points. The component's setters store one value and then
 * recompute the whole line.
 */
#include "game/framework/ext/geometry/bezier.h"

#include "engine/render/line_renderer.h"
#include "engine/scene/scene.h"

namespace Quorvel {

Vec3 Bezier::GetPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
  const float u = 1 - t;
  // The four weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vec3 Bezier::GetPoint(Vec3 startPoint, Vec3 startDirection, Vec3 endPoint, Vec3 endDirection, float t) {
  return GetPoint(t, startPoint, startPoint + startDirection, endPoint + endDirection, endPoint);
}

Vec3 Bezier::GetPoint(const Node& start, const Node& end, float power, float t) {
  const float length = glm::distance(start.Position(), end.Position()) * power;
  return GetPoint(start, length, end, length, t);
}

Vec3 Bezier::GetPoint(const Node& start, float startPower, const Node& end, float endPower, float t) {
  // The end handle points backwards, so that the curve arrives moving forward.
  return GetPoint(start.Position(), start.Rotation() * Vec3(0, 0, startPower), end.Position(),
                  end.Rotation() * Vec3(0, 0, -endPower), t);
}

void BezierLine::ApplyToLine(LineRenderer& line, Vec3 startPoint, Vec3 startDirection, Vec3 endPoint,
                             Vec3 endDirection) {
  // At least 1, since a single position would otherwise divide 0 by 0. Five positions get t = 0,
  // 0.25, 0.5, 0.75 and 1.
  const auto last = static_cast<float>(std::max(line.PositionCount() - 1, 1));
  for (int i = 0; i < line.PositionCount(); ++i) {
    line.SetPositionAt(i, GetBezierPoint(startPoint, startDirection, endPoint, endDirection, i / last));
  }
}

void BezierLine::Describe(Fields& fields) {
  fields("liner", liner);
  fields("startPoint", startPoint);
  fields("startDirection", startDirection);
  fields("endPoint", endPoint);
  fields("endDirection", endDirection);
}

void BezierLine::OnCreate() {
  if (!liner) liner = Get<LineRenderer>();
}

void BezierLine::Set(Vec3& member, Vec3 value) {
  member = value;
  Remake();
}

void BezierLine::Remake() { ApplyToLine(*liner, startPoint, startDirection, endPoint, endDirection); }

}  // namespace Quorvel

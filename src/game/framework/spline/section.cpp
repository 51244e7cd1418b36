/*
 * Samples a Bezier curve between two control points and answers queries by distance along it. The
 * constructor adds up the step lengths, so each sample carries its distance on the whole path;
 * GetPointIndex searches those distances, and GetLocalPoint blends the two samples around the one
 * asked for.
 */
#include "game/framework/spline/section.h"

#include <algorithm>

#include "engine/core/angles.h"
#include "engine/core/format.h"
#include "engine/scene/scene.h"
#include "game/framework/ext/geometry/bezier.h"

namespace Quorvel::Spline {
namespace {

// Turns evenly from one unit vector to another. Either may also be zero.
Vec3 Slerp(Vec3 from, Vec3 to, float t) {
  // A zero vector has no direction to turn from, so it is blended in a straight line.
  if (from == Vec3(0) || to == Vec3(0)) return Math::Lerp(from, to, t);
  const float angle = Math::Atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * t;
  // At right angles to `from`, on the side of `to`; any such direction when the two are in line.
  const Vec3 aside = Math::LookRotation(from, to) * Vec3(0, 1, 0);
  // Halfway from (0, 0, 1) to (1, 0, 0) the angle is 45 degrees, which gives about (0.71, 0,
  // 0.71).
  return from * std::cos(angle) + aside * std::sin(angle);
}

}  // namespace

void SplinePoint::Describe(Fields& fields) {
  fields("autoPower", autoPower);
  fields("power", power);
}

Section::Section(float startDistance, const SplinePoint& start, const SplinePoint& end, int intervals, float power)
    : startDistance(startDistance), endDistance(startDistance) {
  const auto poseOf = [](const SplinePoint& control) {
    const Node& node = *control.GetNode();
    return Point{0, node.LocalPosition(), node.LocalRotation() * Vec3(0, 0, 1), node.LocalRotation() * Vec3(0, 1, 0)};
  };
  const Point first = poseOf(start);
  const Point last = poseOf(end);
  const float automatic = glm::distance(first.position, last.position) * power;
  const Vec3 startHandle = first.forward * (start.autoPower ? automatic : start.power);
  const Vec3 endHandle = -last.forward * (end.autoPower ? automatic : end.power);

  // With -1 intervals there are no samples, with 0 only the start. The loop relies on this first
  // one, as it measures from points.back().
  if (intervals >= 0) points.push_back({startDistance, first.position, first.forward, first.upward});
  for (int i = 1; i <= intervals; ++i) {
    const float t = static_cast<float>(i) / intervals;
    const Vec3 position = Bezier::GetPoint(first.position, startHandle, last.position, endHandle, t);
    const Vec3 step = position - points.back().position;
    endDistance += glm::length(step);
    // The last sample takes the control's own forward, which is also the first of the next
    // section, so the direction does not jump at the joint.
    points.push_back({endDistance, position, i == intervals ? last.forward : Math::Normalized(step),
                      Slerp(first.upward, last.upward, t)});
  }
}

int Section::GetPointIndex(float distance) const {
  // With samples at 0, 2 and 5, a distance of 3 gives index 1. So does 5, because the clamp keeps
  // index + 1 a valid sample.
  const auto after = std::ranges::upper_bound(points, distance, {}, &Point::distance);
  const int lastStep = std::max(static_cast<int>(points.size()) - 2, 0);
  return Math::Clamp(static_cast<int>(after - points.begin()) - 1, 0, lastStep);
}

Section::Point Section::GetLocalPoint(float distance) const {
  if (points.size() < 2) return {};
  const int index = GetPointIndex(distance);
  const Point& a = points[index];
  const Point& b = points[index + 1];
  const float t = Math::InverseLerp(a.distance, b.distance, distance);
  return {distance, Math::Lerp(a.position, b.position, t), Slerp(a.forward, b.forward, t),
          Slerp(a.upward, b.upward, t)};
}

std::string Section::ToString() const {
  return Format("{0:00.00}    {1:00.00}    {2:00}", startDistance, endDistance, points.size());
}

std::string Section::Point::ToString() const {
  return Format("{0}|({1:F2}, {2:F2}, {3:F2})", distance, position.x, position.y, position.z);
}

}  // namespace Quorvel::Spline

/*
 * Joins the sections between neighbouring control points into one path and finds the point at a
 * distance along it. Create rebuilds the sections and the length; GetPoint takes off the start
 * distance, asks GetLocalPoint, and carries the result into the world with the node's transform.
 */
#include "game/framework/spline/spline.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace Quorvel::Spline {

void Spline::Describe(Fields& fields) {
  fields("auto", automatic);
  fields("parts", parts);
  fields("power", power);
}

void Spline::Create() {
  length = 0;
  sections.clear();
  const std::vector<Ref<SplinePoint>> controls = GetNode()->GetAllInChildren<SplinePoint>();
  for (size_t i = 1; i < controls.size(); ++i) {
    const SplinePoint& a = *controls[i - 1];
    const SplinePoint& b = *controls[i];
    int samples = parts;
    float handle = power;
    if (automatic) {
      const float chord = glm::distance(a.Position(), b.Position());
      const Vec3 forward(0, 0, 1);
      const float bend =
          (1 - glm::dot(a.GetNode()->Rotation() * forward, b.GetNode()->Rotation() * forward)) / 2;  // 1 for a U-turn
      // A straight chord of 10 gives 11.9, so 12 samples; a U-turn over the same chord gives 21.
      samples = Math::RoundToInt(chord * 0.3f * (chord + 30) / (chord + 0.1f) * (1 + 0.75f * bend));
      handle = 0.25f + 0.5f * bend;
    }
    // Samples count both ends, so 12 make 11 intervals, and 0 becomes -1, a section without
    // points. The length passed in is still that of the earlier sections.
    length += sections.emplace_back(length, a, b, std::max(samples, 0) - 1, handle).Length();
  }
}

const Section& Spline::GetSection(float distance) const {
  const auto reaching = std::ranges::lower_bound(sections, distance, {}, &Section::endDistance);
  // A distance exactly on a joint belongs to the earlier section. With no sections the index is 0,
  // and at() throws.
  return sections.at(std::min<size_t>(reaching - sections.begin(), sections.size() - 1));
}

Section::Point Spline::GetLocalPoint(float distance) {
  if (sections.empty()) Create();
  return sections.empty() ? Section::Point() : GetSection(distance).GetLocalPoint(distance);
}

Section::Point Spline::GetPoint(float distance) {
  const Section::Point local = GetLocalPoint(distance - startDistance);
  const Quat rotation = GetNode()->Rotation();
  return {distance, GetNode()->ToWorld(local.position), rotation * local.forward, rotation * local.upward};
}

void TestSpline::Describe(Fields& fields) {
  fields("spline", spline);
  fields("distance", distance);
}

void TestSpline::OnUpdate() {
  if (!spline) return;
  const Section::Point point = spline->GetPoint(distance);
  SetPosition(point.position);
  GetNode()->SetRotation(Math::LookRotation(point.forward, point.upward));
}

}  // namespace Quorvel::Spline

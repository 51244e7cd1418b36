#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Quorvel::Spline {

// A control point. The path passes through its object, along the object's forward direction (+z).
class SplinePoint final : public Component {
 public:
  void Describe(Fields& fields) override;

  bool autoPower = true;  // the handle's length follows the distance to the next point
  float power = 1;        // else it is this
};

// The curve between two control points, as a polyline in the space of their parent.
class Section {
 public:
  struct Point {
    std::string ToString() const;

    float distance = 0;  // from the start of the whole path
    Vec3 position;
    Vec3 forward;
    Vec3 upward;
  };

  Section(float startDistance, const SplinePoint& start, const SplinePoint& end, int intervals, float power);

  float Length() const { return endDistance - startDistance; }
  Point GetLocalPoint(float distance) const;  // all zero with fewer than two samples
  int GetPointIndex(float distance) const;    // of the sample that starts the step in which the distance lies
  std::string ToString() const;

  std::vector<Point> points;
  float startDistance;
  float endDistance;
};

}  // namespace Quorvel::Spline

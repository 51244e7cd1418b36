#pragma once

#include <vector>

#include "game/framework/spline/section.h"

namespace Quorvel::Spline {

// A path through the active SplinePoints below its object, which should be direct children. It is built when it starts
// or is first asked, and sees later changes only in Create. Distances beyond either end give that end.
class Spline final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Create();

  float Length() const { return length; }  // 0 until it is built
  // GetPoint takes it off the distance asked for.
  float StartDistance() const { return startDistance; }
  void SetStartDistance(float value) { startDistance = value; }

  Section::Point GetLocalPoint(float distance);
  Section::Point GetPoint(float distance);          // in the world
  const Section& GetSection(float distance) const;  // throws when there is none

 private:
  void OnStart() override { Create(); }

  bool automatic = true;  // the geometry decides, and not the two below
  int parts = 10;         // samples a section
  float power = 0.5f;     // a handle's length, as a share of the section's chord

  std::vector<Section> sections;
  float startDistance = 0;
  float length = 0;
};

// Keeps its object at one distance along a spline, to try a path out.
class TestSpline final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnUpdate() override;

  Ref<Spline> spline;
  float distance = 0;
};

}  // namespace Quorvel::Spline

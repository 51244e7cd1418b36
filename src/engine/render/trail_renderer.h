#pragma once

#include <vector>

#include "engine/render/line_renderer.h"

// The way that its object has come lately, from the object back. Switching it off clears it.
class TrailRenderer final : public RibbonRenderer {
 public:
  static constexpr int kExecutionOrder = 1000;  // after whatever moves things late

  void Describe(Fields& fields) override;

  // It starts again from wherever the object is at the end of the frame, so this may come before or after a jump.
  void Clear();
  int PointCount() const { return static_cast<int>(marks.size()); }

  float time = 0.3f;         // scaled seconds that a point lasts
  float minDistance = 0.1f;  // between points
  bool emitting = true;

 private:
  struct Mark {
    Vec2 position;
    double time;
  };

  void OnLateUpdate() override;
  void OnDisable() override;
  void WorldPoints(std::vector<Vec2>& points) const override;

  std::vector<Mark> marks;  // oldest first; the last one follows the object
};

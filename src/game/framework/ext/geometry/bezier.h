#pragma once

#include "engine/scene/component.h"

class LineRenderer;

// Points on cubic curves. `t` is not clamped.
namespace Quorvel::Bezier {

Vec3 GetPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
// Each direction is a handle, added to its end point.
Vec3 GetPoint(Vec3 startPoint, Vec3 startDirection, Vec3 endPoint, Vec3 endDirection, float t);
// These leave `start` and reach `end` along the objects' forward directions. One power is a share of the distance
// between them; two are the handles' lengths.
Vec3 GetPoint(const Node& start, const Node& end, float power, float t);
Vec3 GetPoint(const Node& start, float startPower, const Node& end, float endPower, float t);

}  // namespace Quorvel::Bezier

namespace Quorvel {

// Lays a line's positions along a curve, each time one of its ends or handles is set.
class BezierLine final : public Component {
 public:
  static void ApplyToLine(LineRenderer& line, Vec3 startPoint, Vec3 startDirection, Vec3 endPoint, Vec3 endDirection);
  static Vec3 GetBezierPoint(Vec3 startPoint, Vec3 startDirection, Vec3 endPoint, Vec3 endDirection, float t) {
    return Bezier::GetPoint(startPoint, startDirection, endPoint, endDirection, t);
  }
  static Vec3 CalculateBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    return Bezier::GetPoint(t, p0, p1, p2, p3);
  }

  void Describe(Fields& fields) override;

  Vec3 StartPoint() const { return startPoint; }
  Vec3 StartDirection() const { return startDirection; }
  Vec3 EndPoint() const { return endPoint; }
  Vec3 EndDirection() const { return endDirection; }
  void SetStartPoint(Vec3 value) { Set(startPoint, value); }
  void SetStartDirection(Vec3 value) { Set(startDirection, value); }
  void SetEndPoint(Vec3 value) { Set(endPoint, value); }
  void SetEndDirection(Vec3 value) { Set(endDirection, value); }

  void Remake();

 private:
  void OnCreate() override;
  void Set(Vec3& member, Vec3 value);

  Ref<LineRenderer> liner;
  Vec3 startPoint;
  Vec3 startDirection;
  Vec3 endPoint;
  Vec3 endDirection;
};

}  // namespace Quorvel

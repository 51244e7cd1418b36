#pragma once

#include "game/ui/framework/broadcastable_base.h"

namespace Quorvel::Spline {
class Spline;
}

namespace Quorvel::Widgets {

// Runs a node along a spline, round and round. Every Play starts at the beginning, and every Stop puts the node back.
class AutoMoveOnPath final : public BroadcastableBase<AutoMoveOnPath> {
 public:
  void Describe(Fields& fields) override;

  void Play(bool reset) override;
  void Stop() override;
  void Action();  // one step, as long as the last
  void SetPositionByDistance();

 private:
  void OnAttached() override;
  void OnStart() override;
  void OnUpdate() override;

  Ref<Node> target;  // its own object, unless authored
  Ref<Spline::Spline> path;
  float speed = 1;
  bool lookAtPathDirection = true;

  Vec3 initialPosition{0};
  float distanceInSpline = 0;
};

}  // namespace Quorvel::Widgets

#pragma once

#include "engine/scene/component.h"

class Body;

namespace Varrow {

// Steers a body towards a target: each physics step closes the same share of the angle that is left.
class Chaser final : public Component {
 public:
  void Describe(Fields& fields) override;

  void StartChase();  // sets off straight at the target
  void StopChase();

  Ref<Node> Target() const { return target; }
  void SetTarget(Ref<Node> value) { target = value; }
  void SetSpeed(float value) { speed = value; }
  Vec2 TargetDirection() const;  // zero without a target

 private:
  void OnCreate() override { SetEnabled(false); }
  void OnPhysicsStep() override;

  Ref<Body> rigid;
  float speed = 2;
  float magnetToTargetValue = 2;  // shares of the angle a second
  Ref<Node> target;
};

}  // namespace Varrow

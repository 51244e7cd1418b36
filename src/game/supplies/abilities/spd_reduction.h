#pragma once

#include "engine/assets/template.h"
#include "engine/physics/shape.h"
#include "game/data/supplies/ability.h"

namespace Varrow {

class SpdReductionPresenter;

// An aura around the player that slows enemies down.
class SpdReduction final : public Ability {
 public:
  void Describe(Fields& fields) override;
  void OnAttach() override;
  void OnDetach() override;
  void Tick(float deltaTime) override;

  float slowdownPercentage = 0.1f;  // the share of speed taken off; it adds to that of other sources
  float range = 1;
  Template<SpdReductionPresenter> presenterTemplate;

 private:
  Ref<SpdReductionPresenter> presenter;
};

class SpdReductionPresenter final : public Component, public ITriggerListener {
 public:
  void Describe(Fields& fields) override;

  void Setup(SpdReduction& ability, float range);

 private:
  void OnTriggerEnter(Shape& other) override;
  void OnTriggerExit(Shape& other) override;

  Ref<CircleShape> circleCollider;
  Ref<Node> visual;  // drawn to a range of 1; may be none

  Ref<SpdReduction> owner;
};

}  // namespace Varrow

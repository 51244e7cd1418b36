#pragma once

#include "game/supplies/weapons/weapon_presenter.h"
#include "game/supplies/weapons/weapon_sound.h"

class TrailRenderer;

namespace Varrow {

class SupplyArrow;
class SupplyArrowEvolved;

// Flies straight for its life, bouncing off the edges and piercing whatever it passes. Pooled by its level.
class ArrowPresenter final : public AttackerSupplyPresenterBase<SupplyArrow>, public ITriggerListener {
 public:
  void Describe(Fields& fields) override;

  void Setup(Vec2 direction);  // of length 1
  Vec2 Direction() const { return direction; }

 private:
  void OnUpdate() override;
  void OnTriggerEnter(Shape& other) override;
  void UpdateVisual();

  Ref<Node> visual;
  Ref<TrailRenderer> trial;
  WeaponSound sound;

  Vec2 direction{0, 1};
  float lifetimeTimer = 0;  // seconds
};

// Steers at the enemy nearest to the player. Close to a target that it cannot reach, it breaks the circle by flying
// straight for a moment.
class ArrowPresenterEvolved final : public AttackerSupplyPresenterBase<SupplyArrowEvolved>, public ITriggerListener {
 public:
  static constexpr float kStuckDistance = 1.5f;  // units
  static constexpr int kTargetSearchLimit = 10;

  void Describe(Fields& fields) override;

  void Setup();
  Ref<Node> Target() const { return target; }
  bool Stucked() const { return stucked; }

 private:
  void OnPhysicsStep() override;
  void OnUpdate() override;
  void OnTriggerEnter(Shape& other) override;

  Ref<Node> GetTarget() const;
  void CheckStuckOnTarget(const Node& goal);
  void LookAt(const Node& goal);
  float GetAngleTowardTarget(const Node& goal) const;  // degrees

  Ref<Node> visual;
  WeaponSound sound;

  Ref<Node> target;
  float stuckTimer = 0;  // seconds
  bool stucked = false;
};

}  // namespace Varrow

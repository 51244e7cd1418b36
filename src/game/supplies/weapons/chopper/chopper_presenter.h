#pragma once

#include "game/supplies/weapons/weapon_presenter.h"
#include "game/supplies/weapons/weapon_sound.h"

class Body;
class Shape;
class TrailRenderer;

namespace Info {
struct PlayerInfo;
}

namespace Varrow {

class SupplyChopper;

// The rotor: it rides on the player and turns, and its blades turn with it.
class ChopperPresenter final : public Component {
 public:
  void Describe(Fields& fields) override;

  ChopperPresenter& Setup(Info::PlayerInfo& player);
  void Show(float angularSpeed);  // degrees a second
  void Hide();                    // the blades go; the rotor turns on

 private:
  void OnPhysicsStep() override;

  Ref<Body> rigid;
  WeaponSound sound;  // repeated while the blades show
  Ref<Info::PlayerInfo> owner;
  SoundLoop loop;
};

// One blade. It hurts whatever enters it and pushes it away from the player, and is not used up by a hit.
class ChopperPresenterPart final : public AttackerSupplyPresenterBase<SupplyChopper>, public ITriggerListener {
 public:
  static constexpr float kScaleDuration = 0.3f;  // seconds, after a delay of
  static constexpr float kScaleDelay = 0.1f;

  void Describe(Fields& fields) override;

  ChopperPresenterPart& Setup() { return *this; }
  void Show();  // grows to its target scale, from where it is
  void Hide();  // hits nothing from now on, and shrinks away
  Vec3 TargetScale() const { return targetScale; }
  void SetTargetScale(Vec3 scale) { targetScale = scale; }
  bool Hitting() const;

 private:
  void OnTriggerEnter(Shape& other) override { TryAttack(other); }
  Routine ScaleRoutine(Vec3 endValue, float duration, float delay);

  Ref<TrailRenderer> trailRenderer;
  Ref<Shape> colider;
  RoutineHandle scaleCoroutine;
  Vec3 targetScale{1};
};

}  // namespace Varrow

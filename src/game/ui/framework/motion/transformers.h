#pragma once

#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "game/ui/framework/motion/auto_motion.h"

namespace Quorvel::Widgets {

// Carries its own node from where it stands to a pose along an easing curve, over the curve's length of game time. It
// is enabled only while it moves, and ends exactly on the pose.
class TransformerBase : public Component {
 public:
  void StartTransform(Vec3 position, Quat rotation, Vec3 scale, Space inSpace, const Curve& easing);
  void SetTransform(Vec3 position, Quat rotation, Vec3 localScale);
  bool IsMoving() const { return Enabled() && timer > 0; }

 protected:
  void OnUpdate() override;

 private:
  Space space = Space::World;
  Vec3 startPosition{0};
  Quat startRotation = Math::kNoRotation;
  Vec3 startScale{1};
  Vec3 targetPosition{0};
  Quat targetRotation = Math::kNoRotation;
  Vec3 targetScale{1};
  Curve easingCurve;
  float timer = 0;
  float curveDuration = 0;
};

// Goes to one authored local pose with `Play`, and back to where it started with `Return`.
class SimpleTransformer final : public TransformerBase {
 public:
  void Describe(Fields& fields) override;
  void Expose(Methods& methods) override;  // "Play" and "Return"

  void Play();
  void Return();

 private:
  void OnStart() override;

  Vec3 targetLocalPosition{0};
  Vec3 targetLocalRotation{0};  // Euler angles, in degrees
  Vec3 targetLocalScale{1};
  Curve playCurve = Curve::Linear(0, 0, 1, 1);
  Curve returnCurve = Curve::Linear(0, 0, 1, 1);
  Vec3 initialLocalPosition{0};
  Quat initialLocalRotation = Math::kNoRotation;
  Vec3 initialLocalScale{1};
};

// Goes to the pose of the `TransformerState` of a name, with that state's curve and space.
class TransformerAgent final : public TransformerBase {
 public:
  void Expose(Methods& methods) override;  // "Play"

  void Play(const std::string& targetState);

 private:
  void OnStart() override;
};

// A pose to go to, named by its object. It can be found while it is enabled.
class TransformerState final : public Component {
 public:
  void Describe(Fields& fields) override;

  Space SimulationSpace() const { return space; }
  const Curve& EasingCurve() const { return easingCurve; }

  // The first one enabled of that name.
  static Ref<TransformerState> FindByName(const std::string& name);

 private:
  void OnEnable() override;
  void OnDisable() override;
  static std::vector<Ref<TransformerState>>& All();

  Space space = Space::World;
  Curve easingCurve = Curve::Linear(0, 0, 1, 1);
};

}  // namespace Quorvel::Widgets

#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class LayoutRect;

namespace Quorvel::Widgets {

// Shakes a node for some seconds: at full strength while more than a second is left, then fading out over the last
// one, and back to the pose it had when the shake began. The countdown runs on real time, the swing on game time, so a
// paused game holds the shake where it is and still ends it on time.
class ShakerBase : public Component {
 public:
  enum class Mode { Sinus = 0, Perlin = 1 };

  void Describe(Fields& fields) override;
  void Expose(Methods& methods) override;  // "Shake"

  // Starts a shake, or sets how long the running one has left.
  void Shake(float seconds);
  static void ShakeAll(float seconds);
  static void ShakeAll(float seconds, const std::string& tag);

  bool IsReferenceAvailable() const { return static_cast<bool>(target); }
  bool IsShaking() const { return shakeTime > 0; }
  float Timer() const;

  static Vec3 RandomBySinus(float time, Vec3 range);
  static Vec3 RandomByPerlin(float time, Vec3 range);
  static float PerlinNoise(float x, float y);

 protected:
  static bool Used(Vec3 range) { return range != Vec3(0); }
  static bool Used(Vec2 range) { return range != Vec2(0); }
  float Weight() const { return std::min(shakeTime, 1.0f); }

  virtual void BeforeShake();
  virtual void Shaking();
  virtual void AfterShake();

  Ref<Node> target;  // its own object, unless authored
  Mode mode = Mode::Sinus;
  float speed = 8;
  Vec3 scaleRange{0};

 private:
  void OnAttached() override;
  void OnStart() override;
  void OnUpdate() override;
  static std::vector<Ref<ShakerBase>>& All();

  float timeOffset = 0;
  float shakeTime = 0;
  Vec3 initialScale{1};
};

// Also swings the local position and rotation.
class Shaker final : public ShakerBase {
 public:
  void Describe(Fields& fields) override;

 private:
  void BeforeShake() override;
  void Shaking() override;
  void AfterShake() override;

  Vec3 moveRange{0};
  Vec3 rotateRange{0};  // degrees, of which half is used
  Vec3 initialPosition{0};
  Quat initialRotation = Math::kNoRotation;
};

// Swings the size of a UI object instead.
class UiShaker final : public ShakerBase {
 public:
  void Describe(Fields& fields) override;

 private:
  void BeforeShake() override;
  void Shaking() override;
  void AfterShake() override;

  Vec2 sizeRange{0};  // of which half is used
  Ref<LayoutRect> rect;
  Vec2 initialSize{0};
};

// Lets templates shake every started shaker, or those whose objects carry `targetTag`.
class ShakerBroadcaster final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Expose(Methods& methods) override;  // "ShakeAll"

  void ShakeAll(float seconds) const;

 private:
  std::string targetTag;
};

}  // namespace Quorvel::Widgets

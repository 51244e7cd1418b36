#pragma once

#include "engine/core/curve.h"
#include "game/ui/framework/broadcastable_base.h"

namespace Quorvel::Widgets {

enum class Space { World = 0, Local = 1 };

// Drives a node by one curve for each axis. It repeats when a curve does; otherwise it stops itself after the last key.
class AutoMotion : public Broadcastable {
 public:
  static float GetTimeLenght(const Curve& curve) { return curve.EndTime(); }
  static bool CurveIsClamped(WrapMode wrap) { return wrap == WrapMode::Clamp; }

  void Describe(Fields& fields) override;

  void Play(bool reset) override;
  void Stop() override;
  virtual bool IsPlaying() const { return isPlaying; }
  virtual void SetIsPlaying(bool value) { isPlaying = value; }  // the flag alone
  bool IsReferenceAvailable() const { return static_cast<bool>(target); }

 protected:
  void OnStart() override;
  void Step();

  virtual void BeforAction() = 0;
  virtual void Action(Vec3 values) = 0;  // with the curves' values for this step
  virtual void AfterAction() = 0;
  virtual bool EndsWithCurves() const { return true; }

  Ref<Node> target;  // its own object, unless authored

 private:
  void OnAttached() override;

  Curve rangeX;
  Curve rangeY;
  Curve rangeZ;

  float timer = 0;
  float curvesMaxTimeLenght = 0;
  bool curvesAreClamped = false;
  bool isPlaying = false;
};

template <class Kind>
class AutoMotionBase : public BroadcastableBase<Kind, AutoMotion> {
 protected:
  void OnStart() override {
    this->All().Join(this);
    AutoMotion::OnStart();
  }
};

// The curves are offsets from where it was.
class AutoMoveBase : public AutoMotionBase<AutoMoveBase> {
 public:
  void Describe(Fields& fields) override;

 private:
  void BeforAction() override;
  void Action(Vec3 values) override;
  void AfterAction() override { Action(Vec3(0)); }

  Space space = Space::Local;
  Vec3 initialPosition{0};
};

// The curves are Euler angles, or degrees a second when it is `additive`.
class AutoRotateBase : public AutoMotionBase<AutoRotateBase> {
 public:
  void Describe(Fields& fields) override;

 private:
  void BeforAction() override;
  void Action(Vec3 values) override;
  void AfterAction() override;
  void SetRotation(Quat rotation);

  Space space = Space::Local;
  bool additive = false;
  Quat initialRotation = Math::kNoRotation;
};

// The curves are added to the local scale that it had.
class AutoScaleBase : public AutoMotionBase<AutoScaleBase> {
 private:
  void BeforAction() override;
  void Action(Vec3 values) override;
  void AfterAction() override { Action(Vec3(0)); }

  Vec3 initialScale{1};
};

// Offsets a UI object's anchored position. It never stops itself.
class UiAutoMove final : public AutoMotionBase<UiAutoMove> {
 public:
  void Check(Problems& problems) const override;

 private:
  void OnUpdate() override { Step(); }
  void BeforAction() override;
  void Action(Vec3 values) override;
  void AfterAction() override { Action(Vec3(0)); }
  bool EndsWithCurves() const override { return false; }

  Vec2 initialPosition{0};
};

class AutoMoveAlways final : public AutoMoveBase {
  void OnUpdate() override { Step(); }
};

class AutoRotateAlways final : public AutoRotateBase {
  void OnUpdate() override { Step(); }
};

class AutoScaleAlways final : public AutoScaleBase {
  void OnUpdate() override { Step(); }
};

class AutoMoveOnView final : public SteppedOnView<AutoMoveBase> {};
class AutoRotateOnView final : public SteppedOnView<AutoRotateBase> {};
class AutoScaleOnView final : public SteppedOnView<AutoScaleBase> {};

}  // namespace Quorvel::Widgets

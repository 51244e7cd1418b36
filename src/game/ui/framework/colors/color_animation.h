#pragma once

#include "engine/core/curve.h"
#include "game/ui/framework/broadcastable_base.h"

class Graphic;
class Renderer;

namespace Quorvel::Widgets {

enum class AnimationMode { PingPong = 0, Loop = 1, Once = 2 };

// Sweeps a colour over a gradient. It never stops itself: after a single sweep it keeps writing the end colour.
class ColorAnimation : public Broadcastable {
 public:
  enum class CopyMode { All = 0, RGB = 1, Alpha = 2 };

  // `current` with those channels taken from `source`.
  static Color Copy(CopyMode mode, Color source, Color current);
  // Moves a time from 0 to `length` on by `step`. A ping-pong turns `direction`, +1 or -1, at the ends.
  static void Advance(AnimationMode mode, float step, float length, float& time, float& direction);

  void Describe(Fields& fields) override;

  void Play(bool reset) override;
  void Stop() override;
  virtual bool IsPlaying() const { return isPlaying; }
  virtual void SetIsPlaying(bool value) { isPlaying = value; }  // the flag alone
  virtual bool IsReferenceAvailable() const = 0;

 protected:
  void Step();

  virtual Color GetColor() const = 0;
  virtual void SetColor(Color value) = 0;

 private:
  AnimationMode animationMode = AnimationMode::PingPong;
  CopyMode copyMode = CopyMode::All;
  MinMaxColor color;
  float speed = 1;  // sweeps a second

  float time = 0;
  float timeDirection = 1;
  Color initialColor;
  bool isPlaying = false;
};

template <class Target>
class ColorAnimationBase : public BroadcastableBase<ColorAnimationBase<Target>, ColorAnimation> {
 public:
  bool IsReferenceAvailable() const override { return static_cast<bool>(target); }

 protected:
  void OnStart() override {
    if (IsReferenceAvailable()) this->All().Join(this);
    this->StartOrRest();
  }

  Ref<Target> target;
};

class UiColorAnimation final : public ColorAnimationBase<Graphic> {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnUpdate() override { Step(); }
  Color GetColor() const override;
  void SetColor(Color value) override;
};

// Animates the main colour of a renderer's own copy of its material.
class ColorAnimation3D : public ColorAnimationBase<Renderer> {
 public:
  void Describe(Fields& fields) override;
  bool IsReferenceAvailable() const override;

 private:
  Color GetColor() const override;
  void SetColor(Color value) override;

  int targetMaterialElement = 0;
};

class ColorAnimationAlways final : public ColorAnimation3D {
  void OnUpdate() override { Step(); }
};

class ColorAnimationOnView final : public SteppedOnView<ColorAnimation3D> {};

}  // namespace Quorvel::Widgets

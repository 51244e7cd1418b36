#pragma once

#include "game/ui/framework/colors/color_animation.h"

namespace Quorvel::Widgets {

// Cycles a graphic's colour for as long as it is enabled, on scaled time. Copies of it can run out of step.
class OldUIColorAnimation final : public Component {
 public:
  enum class CopyMode { All = 0, RGB = 1, A = 2 };
  using WrapMode = AnimationMode;

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override { OnUpdate(); }
  void OnUpdate() override;

  Ref<Graphic> graphic;
  Gradient gradient;
  CopyMode copyMode = CopyMode::All;
  WrapMode wrapMode = WrapMode::PingPong;
  float speed = 1;
  float length = 1;  // seconds of one sweep at speed 1
  bool randomTime = true;

  float time = 0;
  float timeAdvance = 1;
};

}  // namespace Quorvel::Widgets

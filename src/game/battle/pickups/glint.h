#pragma once

#include "engine/scene/component.h"

class Renderer;

namespace Varrow {

// Lights its sprite up now and then, each at a time of its own. It works only when the sprite is drawn, so the
// thousands of gems that lie out of view cost nothing.
class Glint final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void Shine();

  Ref<Renderer> target;
  float period = 2;  // seconds
  float length = 0.35f;
  float strength = 0.4f;  // 1 is white

  float shown = 0;
};

}  // namespace Varrow

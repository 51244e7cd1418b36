#pragma once

#include "engine/canvas/graphic.h"

class Camera;

// Shows what an embedded camera sees, in the upright box around its rectangle.
class CameraView final : public Graphic {
 public:
  void Describe(Fields& fields) override;
  void Draw(const Brush& brush) override;

  Ref<Camera> camera;
};

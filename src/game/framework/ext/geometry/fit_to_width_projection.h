#pragma once

#include "engine/scene/component.h"

class Camera;

namespace Quorvel {

// Keeps the width of a camera's view fixed, whatever the screen's shape; the height follows.
class FitToWidthProjection final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void Fit();

  Ref<Camera> currCamera;  // unless authored: the first on or below its object, else the main one
};

}  // namespace Quorvel

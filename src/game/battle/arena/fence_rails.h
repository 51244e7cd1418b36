#pragma once

#include <vector>

#include "engine/scene/scene.h"

namespace Varrow {

// The look of the fence on its object: posts along its border, and a rail from each to the next.
class FenceRails final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  std::vector<Vec2> PostPositions() const;

  Template<> post;
  Template<> rail;    // one unit long, along x; it is stretched to fit
  float spacing = 2;  // of the posts, roughly
};

}  // namespace Varrow

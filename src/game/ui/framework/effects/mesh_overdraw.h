#pragma once

#include <vector>

#include "engine/scene/component.h"

class Material;
class MeshRenderer;

namespace Quorvel::Widgets {

// Draws its object's mesh a second time with another material, in the frame after a camera drew it.
class MeshOverdraw final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  void Draw();
  bool IsVisible() const { return isVisible; }

  // Creates the one kept object that draws the extra passes.
  static void CreateDriver();

 private:
  class Driver;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  static std::vector<Ref<MeshOverdraw>>& All();

  Ref<MeshRenderer> meshFilter;
  Shared<Material> material;
  bool isVisible = false;
};

}  // namespace Quorvel::Widgets

/*
 * Repeats the drawing of meshes that a camera has just drawn, using a second material. The
 * renderer's draw event marks a component as visible, and a single Driver goes through the enabled
 * components each update, drawing the marked ones and clearing their marks. CreateDriver has to
 * run for that loop to exist.
 */
#include "game/ui/framework/effects/mesh_overdraw.h"

#include <algorithm>
#include <utility>

#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene.h"

namespace Quorvel::Widgets {

class MeshOverdraw::Driver final : public Component {
 private:
  void OnUpdate() override {
    std::vector<Ref<MeshOverdraw>>& all = All();
    // Going by index and reading the size each time keeps the loop valid if the list changes
    // during it.
    for (size_t i = 0; i < all.size(); ++i) {
      if (all[i] && all[i]->isVisible) all[i]->Draw();
    }
  }
};

void MeshOverdraw::Describe(Fields& fields) {
  fields("meshFilter", meshFilter);
  fields("material", material);
}

void MeshOverdraw::Check(Problems& problems) const {
  problems.Require(static_cast<bool>(Get<Renderer>()), "needs a renderer on its object");
}

std::vector<Ref<MeshOverdraw>>& MeshOverdraw::All() {
  // The list is never freed, so components that are disabled while the program shuts down can
  // still reach it.
  static std::vector<Ref<MeshOverdraw>>& all = *new std::vector<Ref<MeshOverdraw>>;
  return all;
}

void MeshOverdraw::CreateDriver() {
  static bool created = false;
  // The exchange returns the old value, so the first call goes on and later ones leave here.
  if (std::exchange(created, true)) return;
  Node::Create("MeshOverdrawer")->Add<Driver>();
}

void MeshOverdraw::OnCreate() {
  if (const Ref<Renderer> renderer = Get<Renderer>()) {
    renderer->OnWillDraw.Subscribe(this, [this] { isVisible = true; });
  }
}

void MeshOverdraw::OnEnable() { All().push_back(this); }

void MeshOverdraw::OnDisable() {
  std::erase_if(All(), [this](const Ref<MeshOverdraw>& known) { return !known || known.Get() == this; });
}

void MeshOverdraw::Draw() {
  if (meshFilter && meshFilter->mesh && material) {
    Graphics::DrawMesh(meshFilter->mesh, GetNode()->WorldMatrix(), material, 0);
  }
  // The mark goes even if nothing could be drawn. Several cameras in one frame set it only once,
  // giving one extra draw.
  isVisible = false;
}

}  // namespace Quorvel::Widgets

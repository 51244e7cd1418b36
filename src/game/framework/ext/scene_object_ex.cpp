/*
 * Copies nodes and materials and has materials look up their shaders again. The Clone that takes a
 * parent builds on the other one, called with `copyParent` off, and then attaches the copy itself.
 * Node placement and removal are left to SceneNodeEx.
 */
#include "game/framework/ext/scene_object_ex.h"

#include "engine/canvas/layout_rect.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/clone.h"
#include "game/framework/ext/scene_node_ex.h"

namespace Quorvel::SceneObjectEx {

Ref<Node> Clone(Ref<Node> source, bool copyParent, bool copyTransform) {
  const Ref<Node> copy = ::Clone(source);
  // A part of a stored template has no parent that a live object could join.
  if (copyParent && source->Parent() && !source->IsTemplate()) copy->SetParent(source->Parent());
  // Follows SetParent, which may rewrite the local values; copied earlier, they could be lost.
  if (copyTransform) SceneNodeEx::CopyValuesFrom(copy, source);
  return copy;
}

Ref<Node> Clone(Ref<Node> source, Ref<Node> parent, bool worldPositionStays, bool copyTransform) {
  const Ref<Node> copy = Clone(source, false, copyTransform);
  // The copy has no parent yet, so any copied local values act as world values. Keep::World
  // preserves that placement, while Keep::Local reads the same numbers relative to `parent`.
  copy->SetParent(parent, worldPositionStays ? Keep::World : Keep::Local);
  return copy;
}

void DestroyNow(Ref<Node> object) { SceneNodeEx::DestroyNow(object); }
Ref<LayoutRect> GetLayoutRect(Ref<Node> object) { return SceneNodeEx::AsLayoutRect(object); }

Shared<Material> RefreshMaterial(Shared<Material> material) {
  if (material) material->ResolveShader();
  return material;
}

// UI graphics have no materials.
Ref<Node> RefreshMaterials(Ref<Node> object) {
  for (const Ref<Renderer>& renderer : object->GetAllInChildren<Renderer>(Inactive::Include)) {
    RefreshMaterial(renderer->SharedMaterial());
  }
  return object;
}

Shared<Material> Clone(const Shared<Material>& material) { return material->Copy().As<Material>(); }

}  // namespace Quorvel::SceneObjectEx

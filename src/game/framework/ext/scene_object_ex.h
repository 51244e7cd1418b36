#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "engine/scene/node.h"

class LayoutRect;
class Material;

namespace Quorvel::SceneObjectEx {

// The copy has the source's name and active flag. Its first hooks run before it is given a parent.
Ref<Node> Clone(Ref<Node> source, bool copyParent, bool copyTransform);
Ref<Node> Clone(Ref<Node> source, Ref<Node> parent, bool worldPositionStays, bool copyTransform);

namespace Detail {

inline Ref<Node> ObjectOf(const Ref<Node>& node) { return node; }
template <class T>
Ref<Node> ObjectOf(const Ref<T>& component) {
  return component->GetNode();
}
template <class T>
Ref<Node> ObjectOf(const Template<T>& source) {
  return ObjectOf(source.Source());
}

}  // namespace Detail

// The same for an object, a component or a template. They answer the copy's `T`, which may be none.
template <class T, class Source>
Ref<T> Clone(const Source& source, bool copyParent, bool copyTransform) {
  return Clone(Detail::ObjectOf(source), copyParent, copyTransform)->template Get<T>();
}
template <class T, class Source>
Ref<T> Clone(const Source& source, Ref<Node> parent, bool worldPositionStays, bool copyTransform) {
  return Clone(Detail::ObjectOf(source), parent, worldPositionStays, copyTransform)->template Get<T>();
}

template <class T>
Ref<T> GetComponent(Ref<Component> component, bool includeChildren, bool includeInactive) {
  if (!includeChildren) return component->Get<T>();
  return component->GetNode()->GetInChildren<T>(includeInactive ? Inactive::Include : Inactive::Skip);
}

// With `includeChildren` the object's own come twice.
template <class T>
std::vector<Ref<T>> GetComponents(Ref<Component> component, bool includeChildren, bool includeInactive) {
  const Node& node = *component->GetNode();
  std::vector<Ref<T>> found = node.GetAll<T>();
  if (includeChildren) {
    const std::vector<Ref<T>> below = node.GetAllInChildren<T>(includeInactive ? Inactive::Include : Inactive::Skip);
    found.insert(found.end(), below.begin(), below.end());
  }
  return found;
}

void DestroyNow(Ref<Node> object);
Ref<LayoutRect> GetLayoutRect(Ref<Node> object);

// Looks the shader up again by its name. The second does so for every renderer on and below the object, active or not.
Shared<Material> RefreshMaterial(Shared<Material> material);
Ref<Node> RefreshMaterials(Ref<Node> object);
Shared<Material> Clone(const Shared<Material>& material);

}  // namespace Quorvel::SceneObjectEx

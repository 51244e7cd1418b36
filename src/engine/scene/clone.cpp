/*
 * Copies the whole node tree of a source, places the copy if asked, and only then lets LifeCycle
 * activate it. The overloads here all end in CloneTree, which finds the wanted copy by the
 * identity of its original, so two components of one class on a node are not confused.
 */
#include "engine/scene/clone.h"

#include "engine/assets/field_reader.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/node_builder.h"

namespace {

// Answers the copy of `wanted`, which is the source or something in it.
template <class T>
Ref<T> CloneTree(const Node& source, const T& wanted, const CloneDetail::Placement* placement, Ref<Node> parent) {
  CloneMap map;
  Node& root = NodeBuilder::Copy(source, parent.Get(), map);
  // Taken before Refresh, because a hook may destroy the copy at once; the Ref then reads as null.
  const Ref<T> copy = static_cast<T*>(map.CopyOf(wanted.Lifetime()));
  if (placement) {
    root.SetRotation(placement->rotation);
    root.SetPosition(placement->position);
  }
  LifeCycle::Refresh(root);
  return copy;
}

}  // namespace

Ref<Node> Clone(Ref<Node> source, Ref<Node> parent) { return CloneTree(*source, *source, nullptr, parent); }

Ref<Node> Clone(Ref<Node> source, Vec3 position, Quat rotation, Ref<Node> parent) {
  const CloneDetail::Placement placement{position, rotation};
  return CloneTree(*source, *source, &placement, parent);
}

Ref<Component> CloneDetail::CloneWithObject(const Component& source, const Placement* placement, Ref<Node> parent) {
  return CloneTree(*source.GetNode(), source, placement, parent);
}

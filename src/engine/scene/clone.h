#pragma once

#include "engine/assets/template.h"
#include "engine/scene/node.h"

// Copies an object with its subtree: names, placements, flags and authored fields. References that point inside the
// subtree are remapped and the rest are shared; run-time state, routines and handlers added by code stay behind.
// The source may be a template, a live object or a hidden sample. If the copy is active, its components' OnCreate and
// OnEnable run inside the call.

// The copy keeps the source's local placement.
Ref<Node> Clone(Ref<Node> source, Ref<Node> parent = nullptr);
// The copy is at that world placement before any of its hooks runs.
Ref<Node> Clone(Ref<Node> source, Vec3 position, Quat rotation, Ref<Node> parent = nullptr);

namespace CloneDetail {

struct Placement {
  Vec3 position;
  Quat rotation;
};

Ref<Component> CloneWithObject(const Component& source, const Placement* placement, Ref<Node> parent);

template <class T>
Ref<T> CloneAs(const T& source, const Placement* placement, Ref<Node> parent) {
  const Ref<Component> copy = CloneWithObject(dynamic_cast<const Component&>(source), placement, parent);
  return copy ? Ref<T>::Known(copy->Cast<T>(), copy.Lifetime()) : nullptr;
}

}  // namespace CloneDetail

// These copy the component's whole object and answer the copy of that component.
template <class T>
Ref<T> Clone(const Ref<T>& source, Ref<Node> parent = nullptr) {
  return CloneDetail::CloneAs(*source, nullptr, parent);
}
template <class T>
Ref<T> Clone(const Ref<T>& source, Vec3 position, Quat rotation, Ref<Node> parent = nullptr) {
  const CloneDetail::Placement placement{position, rotation};
  return CloneDetail::CloneAs(*source, &placement, parent);
}

template <class T>
Ref<T> Clone(const Template<T>& source, Ref<Node> parent = nullptr) {
  return Clone(source.Source(), parent);
}
template <class T>
Ref<T> Clone(const Template<T>& source, Vec3 position, Quat rotation, Ref<Node> parent = nullptr) {
  return Clone(source.Source(), position, rotation, parent);
}

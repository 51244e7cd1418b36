/*
 * Registers the canvas component types, and the rule by which a node is given a LayoutRect it does
 * not name. NeedsRect decides that from the node's parent and position, or from the UI that
 * HoldsUi finds below it.
 */
#include "engine/canvas/types.h"

#include <algorithm>

#include "engine/assets/types.h"
#include "engine/canvas/camera_view.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/clip.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/toggle.h"

namespace {

// A canvas below starts a tree of its own, so it makes no UI object of its parent.
bool HoldsUi(const Node& node) {
  const auto isUi = [](const Node* child) {
    return !child->Get<Canvas>() && (child->Get<LayoutRect>() || HoldsUi(*child));
  };
  return node.Get<UiComponent>() || std::ranges::any_of(node.Children(), isUi);
}

bool NeedsRect(const Node& node) {
  const Ref<Node> parent = node.Parent();
  // A plain node under a rectangle qualifies only at exactly zero; one moved to (0, 5, 0) does so
  // only if it holds UI.
  return (parent && parent->Get<LayoutRect>() && node.LocalPosition() == Vec3(0)) || HoldsUi(node);
}

}  // namespace

void RegisterCanvasTypes() {
  Types::AddImplied({&ComponentClass::Of<LayoutRect>(), NeedsRect});
  Types::Register<Canvas, LayoutRect, CanvasGroup, Clip>();
  Types::Register<Row, Column, Grid>();
  Types::Register<Image, Text, CameraView>();
  Types::Register<Button, Toggle, ScrollView, InputField>();
}

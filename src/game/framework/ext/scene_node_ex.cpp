/*
 * Edits a node's children, transform and layout rectangle through free functions that keep no
 * state of their own. Removal rests on DestroyNow, which takes a child out of its parent's list at
 * once, so RemoveChildren can work by index. The single-axis position setters and CopyValuesFrom
 * all go through GetAnchordPosition and SetAnchordPosition, which join the anchored x and y with
 * the local z. Point conversions end in ScreenToLocal, which applies the inverse of the
 * rectangle's world matrix.
 */
#include "game/framework/ext/scene_node_ex.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"

namespace Quorvel::SceneNodeEx {
namespace {

Vec2 ToScreen(Vec3 worldPoint, const Ref<Camera>& camera) {
  return camera ? camera->WorldToScreen(worldPoint) : worldPoint;
}

Vec2 ScreenToLocal(const LayoutRect& rect, Vec2 screenPoint, const Ref<Camera>& camera) {
  const Vec3 point(screenPoint, 0);
  const Vec2 world = camera ? camera->ScreenToWorld(point) : point;
  const Vec2 local = Affine::Of(rect.GetNode()->WorldMatrix()).Inverse() * world;
  // A matrix without a usable inverse may leave infinity or NaN here. One bad coordinate is enough
  // to drop both.
  return std::isfinite(local.x) && std::isfinite(local.y) ? local : Vec2(0);
}

}  // namespace

Ref<Node> DestroyNow(Ref<Node> node) {
  // Detaching comes first so that the parent's child count falls right away. RemoveChildren
  // depends on this: with Destroy alone the same index would give the same child again.
  node->SetParent(nullptr, Keep::World);
  node->SetActive(false);
  node->Destroy();
  return node;
}

// The index stays at `startIndex`, since each removal moves the next sibling into that place. With
// 5 children, a start of 1 and a count of 10, 4 are available, so the loop runs 4 times and child
// 0 remains. A start at or past the end removes nothing.
Ref<Node> RemoveChildren(Ref<Node> node, int startIndex, int count) {
  const int available = node->ChildCount() - startIndex;
  // The number of rounds is fixed before the first removal, so children that a hook adds do not
  // prolong the loop.
  for (int left = count < 0 ? available : std::min(count, available); left > 0; --left) {
    if (startIndex < node->ChildCount()) DestroyNow(node->Child(startIndex));  // a hook may have taken a sibling
  }
  return node;
}

Ref<Node> RemoveChildrenBut(Ref<Node> node, int except) {
  // Fetched before anything is removed, so that a bad index throws while the children are still
  // complete.
  const Ref<Node> kept = node->Child(except);
  RemoveChildren(node, 0, except);
  // The first call removed all that stood before the kept child, which is now at index 0. With 5
  // children and `except` 2, two go first, and this call removes the last two from index 1 on. If
  // `kept` no longer refers to a child, removal starts at 0.
  return RemoveChildren(node, kept ? 1 : 0);
}

Ref<Node> RemoveChildrenBut(Ref<Node> node, Ref<Node> keep1, Ref<Node> keep2) {
  for (Node* child : node->Children()) {
    // Destroy, unlike DestroyNow, leaves the child list alone while the loop walks it. An absent
    // `keep1` or `keep2` matches no child, so it spares none.
    if (child != keep1.Get() && child != keep2.Get()) child->Destroy();
  }
  return node;
}

Ref<Node> SetChilderenActive(Ref<Node> node, bool active) {
  // The count is read again on every round, because switching a child can run hooks that add or
  // remove siblings.
  for (int i = 0; i < node->ChildCount(); ++i) node->Child(i)->SetActive(active);
  return node;
}

Ref<Node> SetActiveChild(Ref<Node> node, int index) {
  // An index that no child has, such as -1, switches all of them off.
  for (int i = 0; i < node->ChildCount(); ++i) node->Child(i)->SetActive(i == index);
  return node;
}

int GetActiveChildCount(Ref<Node> node) {
  // Counts by the child's own flag, so a child can count even while an ancestor is switched off.
  return static_cast<int>(std::ranges::count_if(node->Children(), &Node::ActiveSelf));
}

int GetActiveChild(Ref<Node> node) {
  const auto found = std::ranges::find_if(node->Children(), &Node::ActiveSelf);
  return found == node->Children().end() ? -1 : (*found)->SiblingIndex();
}

// A match directly below `node` wins over a deeper one: if `node` has the children A and X, and A
// has an X too, the first X is returned. After that the search goes depth first, in sibling order.
// With `justActivates`, a hit that is inactive itself or through an ancestor is passed over and
// the search goes on further down.
Ref<Node> FindRecursive(Ref<Node> node, std::string_view childName, bool justActivates) {
  const Ref<Node> hit = node->Find(childName);
  if (hit && (!justActivates || hit->ActiveInHierarchy())) return hit;
  for (Node* child : node->Children()) {
    if (const Ref<Node> below = FindRecursive(child, childName, justActivates)) return below;
  }
  return nullptr;
}

Ref<Node> Scale(Ref<Node> node, Vec3 factors) {
  // Multiplies the present scale, so repeated calls add up: (2, 2, 2) by (1, 3, 1) gives (2, 6,
  // 2), and the same again gives (2, 18, 2).
  node->SetLocalScale(node->LocalScale() * factors);
  return node;
}

Ref<Node> Scale(Ref<Node> node, float x, float y, float z) { return Scale(node, Vec3(x, y, z)); }

Ref<Node> ScaleLocalPosition(Ref<Node> node, float x, float y, float z) {
  // This picks the Vec3 overload of Scale, which only returns a product; the node's own scale is
  // not touched.
  node->SetLocalPosition(Scale(node->LocalPosition(), x, y, z));
  return node;
}

Vec3 GetWorldScale(Ref<Node> node) { return node->WorldScale(); }

Ref<Node> SetWorldScale(Ref<Node> node, Vec3 scale) {
  // World scale is the parent's times the local one, so the parent's is divided out: for a world
  // scale of 3 under a parent of 2, the local scale becomes 1.5.
  node->SetLocalScale(node->Parent() ? scale / node->Parent()->WorldScale() : scale);
  return node;
}

Ref<Node> SetPosition(Ref<Node> node, float x, float y, float z) {
  node->SetPosition(Vec3(x, y, z));
  return node;
}

Ref<Node> SetLocalPositionAndRotation(Ref<Node> node, Vec3 position, Quat rotation) {
  node->SetLocalPosition(position);
  node->SetLocalRotation(rotation);
  return node;
}

Ref<Node> LookDirection(Ref<Node> node, Vec3 forward, Vec3 up) {
  if (Math::Normalized(forward) != Vec3(0)) node->SetRotation(Math::LookRotation(forward, up));
  return node;
}

Ref<Node> SetParent(Ref<Node> node, Ref<Node> parent, bool holdPosition, bool holdScale, bool holdRotation) {
  // Read before the node moves, because SetParent may change them. Where a flag is false, the
  // value stays as SetParent leaves it.
  const Vec3 position = node->Position();
  const Quat rotation = node->Rotation();
  const Vec3 scale = node->LocalScale();
  node->SetParent(parent);
  if (holdScale) node->SetLocalScale(scale);
  if (holdRotation) node->SetRotation(rotation);
  if (holdPosition) node->SetPosition(position);
  return node;
}

Ref<Node> SetParent(Ref<Node> node, Ref<Node> parent, Vec3 localPosition, Vec3 localScale) {
  node->SetParent(parent);
  node->SetLocalScale(localScale);
  node->SetLocalPosition(localPosition);
  return node;
}

Ref<Node> CopyValuesFrom(Ref<Node> node, Ref<Node> source) {
  node->SetLocalScale(source->LocalScale());
  SetLocalPositionAndRotation(node, source->LocalPosition(), source->LocalRotation());
  const Ref<LayoutRect> to = AsLayoutRect(node);
  const Ref<LayoutRect> from = AsLayoutRect(source);
  // With a layout rectangle on one side only, the copy ends with the local placement. The anchors
  // are set before the size delta and the anchored position, which are both measured from them.
  if (to && from) {
    to->SetAnchors(from->AnchorMin(), from->AnchorMax());
    to->SetSizeDelta(from->SizeDelta());
    SetAnchordPosition(node, GetAnchordPosition(source));
  }
  return node;
}

Ref<LayoutRect> AsLayoutRect(Ref<Node> node) { return node ? node->Get<LayoutRect>() : nullptr; }

Vec3 GetAnchordPosition(Ref<Node> node) { return {AsLayoutRect(node)->AnchoredPosition(), node->LocalPosition().z}; }

Ref<LayoutRect> SetAnchordPosition(Ref<Node> node, Vec3 position) {
  const Ref<LayoutRect> rect = AsLayoutRect(node);
  rect->SetAnchoredPosition(position);
  // The anchored position has no z, so z goes in through the local position. That has to be read
  // after SetAnchoredPosition, or this line would put the old x and y back.
  node->SetLocalPosition(Vec3(Vec2(node->LocalPosition()), position.z));
  return rect;
}

Ref<LayoutRect> SetAnchordPosition(Ref<Node> node, float x, float y, float z) {
  return SetAnchordPosition(node, Vec3(x, y, z));
}

Ref<LayoutRect> SetAnchordPositionX(Ref<Node> node, float x) {
  const Vec3 position = GetAnchordPosition(node);
  return SetAnchordPosition(node, x, position.y, position.z);
}

Ref<LayoutRect> SetAnchordPositionY(Ref<Node> node, float y) {
  const Vec3 position = GetAnchordPosition(node);
  return SetAnchordPosition(node, position.x, y, position.z);
}

Ref<LayoutRect> SetAnchordWidth(Ref<Node> node, float width) {
  const Ref<LayoutRect> rect = AsLayoutRect(node);
  rect->SetWidth(width);
  return rect;
}

Ref<LayoutRect> SetAnchordHeight(Ref<Node> node, float height) {
  const Ref<LayoutRect> rect = AsLayoutRect(node);
  rect->SetHeight(height);
  return rect;
}

Ref<LayoutRect> SetAnchordSize(Ref<Node> node, Vec2 size) { return SetAnchordSize(node, size.x, size.y); }

Ref<LayoutRect> SetAnchordSize(Ref<Node> node, float width, float height) {
  SetAnchordWidth(node, width);
  return SetAnchordHeight(node, height);
}

// The right and top offsets are negated so that a positive value means inwards on all four sides:
// an OffsetMax x of -20 gives 20 for the right edge.
float GetEdge(Ref<LayoutRect> rect, Edge edge) {
  switch (edge) {
    case Edge::Left:
      return rect->OffsetMin().x;
    case Edge::Right:
      return -rect->OffsetMax().x;
    case Edge::Top:
      return -rect->OffsetMax().y;
    case Edge::Bottom:
      return rect->OffsetMin().y;
  }
  return 0;
}

// The counterpart of GetEdge, with the same signs: a top of 10 is stored as an OffsetMax y of -10.
// The other coordinate of the pair is written back as it was.
Ref<LayoutRect> SetEdge(Ref<LayoutRect> rect, Edge edge, float value) {
  if (edge == Edge::Left) rect->SetOffsetMin({value, rect->OffsetMin().y});
  if (edge == Edge::Right) rect->SetOffsetMax({-value, rect->OffsetMax().y});
  if (edge == Edge::Top) rect->SetOffsetMax({rect->OffsetMax().x, -value});
  if (edge == Edge::Bottom) rect->SetOffsetMin({rect->OffsetMin().x, value});
  return rect;
}

Vec3 GetAnchordPositionInRect(Ref<Node> node, Ref<LayoutRect> target) {
  return {ScreenToLocal(*target, node->Position(), nullptr), 0};
}

Vec2 LocalPointToLocalPointInRectangle(Ref<LayoutRect> rect, Ref<LayoutRect> destination, Ref<Camera> camera) {
  // Going by way of the screen matches the two rectangles where the camera shows them, even if
  // they lie at different depths.
  return ScreenToLocal(*destination, ToScreen(rect->WorldCenter(), camera), camera);
}

Vec2 WorldPointToLocalPoint(Ref<LayoutRect> rect, Vec3 worldPoint, Ref<Camera> camera, Ref<Canvas> uiRoot) {
  if (!camera) camera = Camera::Main();
  // The two halves may differ in camera. The scene point needs one to reach the screen, but an
  // overlay canvas takes screen points as they are.
  return ScreenToLocal(*rect, ToScreen(worldPoint, camera), uiRoot->IsOverlay() ? nullptr : camera);
}

}  // namespace Quorvel::SceneNodeEx

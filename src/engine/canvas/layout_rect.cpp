/*
 * Turns the fields a template writes into a frame of anchors, pivot, position and size delta, and
 * keeps that frame and the node's local position in step. Most setters write to the frame and then
 * call Place, which works out position and size from the parent's rectangle and passes a new size
 * or pivot on to the attached children. placedAt is the local position already accounted for:
 * where the node differs from it, it was moved elsewhere, and that move is added to the anchored
 * position instead of being overwritten.
 */
#include "engine/canvas/layout_rect.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"

namespace {

Affine ToScreen(const Node& node) { return Canvas::WorldToScreen(node) * Affine::Of(node.WorldMatrix()); }

// None when the placement is scaled to nothing.
std::optional<Vec2> Unplace(const Affine& place, Vec2 point) {
  const float determinant = place.x.x * place.y.y - place.x.y * place.y.x;
  if (std::abs(determinant) < 1e-12f) return std::nullopt;
  const Vec2 p = point - place.origin;
  // Cramer's rule for the two columns x and y. With columns (2, 0) and (0, 4), origin (10, 10) and
  // point (14, 18), p is (4, 8), the determinant 8 and the result (2, 2).
  return Vec2(p.x * place.y.y - p.y * place.y.x, p.y * place.x.x - p.x * place.x.y) / determinant;
}

}  // namespace

void Codec<Insets>::Read(Insets& insets, const Json& json, FieldReader& reader) {
  if (json.IsObject()) {
    // Cleared first, so a side that the object leaves out does not keep an earlier value.
    insets = {};
    reader.ReadFields(json, [&](Fields& fields) {
      fields("left", insets.min.x);
      fields("bottom", insets.min.y);
      fields("right", insets.max.x);
      fields("top", insets.max.y);
    });
  } else if (json.IsArray() && json.Items().size() == 4) {
    Vec4 sides;
    Codec<Vec4>::Read(sides, json, reader);
    insets = {{sides.x, sides.y}, {sides.z, sides.w}};
  } else {
    Codec<Vec2>::Read(insets.min, json, reader);
    insets.max = insets.min;
  }
}

Json Codec<Insets>::Write(const Insets& insets) { return Codec<Vec4>::Write(Vec4(insets.min, insets.max)); }

void LayoutRect::Frame::Describe(Fields& fields) {
  fields("anchorMin", anchorMin);
  fields("anchorMax", anchorMax);
  fields("pivot", pivot);
  fields("position", position);
  fields("sizeDelta", sizeDelta);
}

void LayoutRect::Describe(Fields& fields) {
  if (attached) AdoptNodePosition();  // a clone is to start where this object is now
  fields("anchor", anchor);
  fields("area", area);
  fields("size", size);
  fields("width", width);
  fields("height", height);
  fields("pivot", pivot);
  fields("offset", offset);
  fields("margin", margin);
  fields("fit", fit);
  fields("flex", flex).AtLeast(0);
  fields("free", free);
  // Stored with the authored fields: where a frame was read, OnAttached keeps it and does not
  // derive one again.
  fields("frame", frame);
}

void LayoutRect::Check(Problems& problems) const {
  problems.Require(area.Width() >= 0 && area.Height() >= 0, "the area ends before it begins");
  problems.Require(AuthoredSize(0).value_or(0) >= 0 && AuthoredSize(1).value_or(0) >= 0, "a size is negative");
  problems.Require(!positionIgnored, "a UI object is placed by its LayoutRect's offset, not by a position");
}

Ref<LayoutRect> LayoutRect::Parent() const {
  const Ref<Node> parent = GetNode()->Parent();
  return parent ? parent->Get<LayoutRect>() : nullptr;
}

void LayoutRect::SetAnchors(Vec2 min, Vec2 max) {
  frame->anchorMin = min;
  frame->anchorMax = max;
  Place();
}

void LayoutRect::SetPivot(Vec2 value) {
  frame->pivot = value;
  Place();
}

Vec2 LayoutRect::AnchoredPosition() const { return frame->position + (Vec2(GetNode()->LocalPosition()) - placedAt); }

void LayoutRect::SetAnchoredPosition(Vec2 position) {
  // A move made on the node is taken in before the new position is written. Otherwise Place would
  // add it on top: 100 set after a move by 7 would come out as 107.
  AdoptNodePosition();
  frame->position = position;
  Place();
}

void LayoutRect::SetSizeDelta(Vec2 delta) {
  frame->sizeDelta = delta;
  Place();
}

void LayoutRect::SetOffsets(Vec2 min, Vec2 max) {
  frame->sizeDelta = max - min;
  SetAnchoredPosition(min + frame->sizeDelta * Pivot());
}

void LayoutRect::SetSize(Vec2 value) { SetSizeDelta(value - ParentRect().Size() * (AnchorMax() - AnchorMin())); }

void LayoutRect::SetSize(Axis axis, float value) {
  const int along = static_cast<int>(axis);
  // Place's size formula solved for the delta: in a parent 400 wide with anchors 0 and 1, a width
  // of 300 needs -100.
  frame->sizeDelta[along] = value - ParentRect().Size()[along] * (AnchorMax() - AnchorMin())[along];
  Place();
}

std::array<Vec3, 4> LayoutRect::WorldCorners() const {
  const Quad local = Affine().Corners(LocalRect());
  std::array<Vec3, 4> corners;
  for (size_t i = 0; i < corners.size(); ++i) corners[i] = GetNode()->ToWorld(Vec3(local[i], 0));
  return corners;
}

Vec3 LayoutRect::WorldCenter() const { return GetNode()->ToWorld(Vec3(LocalRect().Center(), 0)); }

Rect LayoutRect::ScreenRect() const { return ToScreen(*GetNode()).Bounds(LocalRect()); }

Vec2 LayoutRect::LocalToScreen(Vec2 localPoint) const { return ToScreen(*GetNode()) * localPoint; }

Vec2 LayoutRect::ScreenToLocal(Vec2 screenPoint) const {
  return Unplace(ToScreen(*GetNode()), screenPoint).value_or(Vec2(0));
}

Vec3 LayoutRect::ScreenToWorld(Vec2 screenPoint) const {
  return Vec3(Unplace(Canvas::WorldToScreen(*GetNode()), screenPoint).value_or(Vec2(0)), Position().z);
}

bool LayoutRect::ContainsScreenPoint(Vec2 screenPoint) const {
  // Not through ScreenToLocal, whose fallback (0, 0) is the pivot and could count as a hit.
  const std::optional<Vec2> local = Unplace(ToScreen(*GetNode()), screenPoint);
  return local && LocalRect().Contains(*local);
}

void LayoutRect::LayOutNow() {
  Ref<LayoutRect> root = this;
  while (const Ref<LayoutRect> parent = root->Parent()) root = parent;
  Layout::Settle(*root);
  // The caller is to find this object where the layout puts it, also inside a row out of sight: the highest row passed
  // over above it is settled, and then any passed over inside that one.
  while (true) {
    LayoutRect* highest = nullptr;
    for (LayoutRect* at = this; at; at = at->Parent().Get()) {
      if (at->passedOver) highest = at;
    }
    if (!highest) return;
    // The loop ends once no object from here up is marked, so it counts on Settle to clear the
    // mark of the root it is given.
    Layout::Settle(*highest);
  }
}

void LayoutRect::OnAttached() {
  placedAt = GetNode()->LocalPosition();
  placedUnder = Parent();
  attached = true;
  if (!frame) {
    frame = AuthoredFrame();
    // Outside any other rectangle, as on a world canvas, the object's own position stands.
    if (!placedUnder) frame->position += placedAt;
    positionIgnored = placedUnder && placedAt != Vec2(0);
  }
  Place();
}

void LayoutRect::OnParentChanged() {
  const Ref<LayoutRect> parent = Parent();
  if (!attached || parent == placedUnder) return;
  placedUnder = parent;
  Place();
}

// The single axis wins over size, and size over fit. A fitted axis starts from 0, which pins it at
// the anchor; no value means that it stretches.
std::optional<float> LayoutRect::AuthoredSize(int axis) const {
  if (const std::optional<float>& single = axis == 0 ? width : height) return single;
  if (size) return (*size)[axis];
  return Fits(axis) ? std::optional(0.0f) : std::nullopt;
}

// An axis with a size is pinned at the anchor; one without stretches across the area.
LayoutRect::Frame LayoutRect::AuthoredFrame() const {
  const Vec2 at = FractionOf(anchor);
  Frame made{area.min, area.max, pivot.value_or(at)};
  for (int axis = 0; axis < 2; ++axis) {
    const float low = margin.min[axis];
    const float high = margin.max[axis];
    if (const std::optional<float> length = AuthoredSize(axis)) {
      made.anchorMin[axis] = made.anchorMax[axis] = Math::Lerp(area.min[axis], area.max[axis], at[axis]);
      made.sizeDelta[axis] = *length;
      // With margins 10 and 30, at 0.5 gives -10, the middle of the room between them. The last
      // term makes up for a pivot that differs from the anchor: at 0, length 100 and pivot 0.5
      // give 10 + 50, so the left edge is still at 10.
      made.position[axis] = Math::Lerp(low, -high, at[axis]) + *length * (made.pivot[axis] - at[axis]);
    } else {
      made.sizeDelta[axis] = -(low + high);
      // Across the whole of a parent 400 wide, margins 10 and 30 with pivot 0.5 give delta -40 and
      // position -10: the rectangle runs from 10 to 370.
      made.position[axis] = low + made.sizeDelta[axis] * made.pivot[axis];
    }
  }
  made.position += offset;
  return made;
}

Rect LayoutRect::ParentRect() const { return placedUnder && placedUnder->attached ? placedUnder->LocalRect() : Rect{}; }

Vec2 LayoutRect::AnchorPoint() const {
  const Rect parent = ParentRect();
  return parent.min + parent.Size() * glm::mix(AnchorMin(), AnchorMax(), Pivot());
}

void LayoutRect::AdoptNodePosition() {
  // In this order: AnchoredPosition reads placedAt, and the outside move would be lost if that
  // were updated first.
  frame->position = AnchoredPosition();
  placedAt = GetNode()->LocalPosition();
}

void LayoutRect::Place() {
  Node& node = *GetNode();
  AdoptNodePosition();
  const Vec2 position = AnchorPoint() + frame->position;
  if (position != placedAt) {
    placedAt = position;
    node.SetLocalPosition(Vec3(position, node.LocalPosition().z));
  }

  const Vec2 newSize = ParentRect().Size() * (AnchorMax() - AnchorMin()) + SizeDelta();
  // Children depend on this rectangle only through its size and pivot. A mere move carries them
  // along with the node.
  if (newSize == currentSize && Pivot() == placedPivot) return;
  const bool resized = newSize != currentSize;
  // Stored before the children are placed, since their ParentRect reads it.
  currentSize = newSize;
  placedPivot = Pivot();
  for (int i = 0; i < node.ChildCount(); ++i) {
    const Ref<LayoutRect> child = node.Children()[i]->Get<LayoutRect>();
    if (!child || !child->attached) continue;
    child->placedUnder = this;
    child->Place();
  }
  if (resized) onResized.RaiseGuarded();
}

LayoutRect& UiComponent::GetRect() const { return *GetNode()->GetOrAdd<LayoutRect>(); }

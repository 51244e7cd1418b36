#pragma once

#include <array>
#include <optional>

#include "engine/assets/field_types.h"
#include "engine/core/anchor.h"
#include "engine/core/event.h"
#include "engine/scene/node.h"

enum class Axis { Horizontal, Vertical };

// Room kept free inside the edges of a box. Written as one number, [horizontal, vertical], [left, bottom, right, top],
// or by side: {"top": 20}.
struct Insets {
  Vec2 min;  // left, bottom
  Vec2 max;  // right, top

  Vec2 Total() const { return min + max; }
  Rect Shrink(const Rect& box) const { return {box.min + min, box.max - max}; }
};

template <>
struct Codec<Insets> {
  static void Read(Insets& insets, const Json& json, FieldReader& reader);
  static Json Write(const Insets& insets);
};

// A component whose content asks for a size: a label, a row.
class IPreferredSize {
 public:
  // In layout units. Widths are settled first, so a height may depend on the rectangle's width. Asked every frame.
  virtual float PreferredSize(Axis axis) = 0;

 protected:
  ~IPreferredSize() = default;
};

// Makes an object a UI object: a rectangle placed within its parent's, in layout units, y up. The object's position is
// the rectangle's pivot; writing either moves the other at once. docs/canvas.md shows how it is authored.
//
// Under an overlay canvas world space is screen space: pixels from the bottom left.
class LayoutRect final : public Component {
 public:
  enum class Fit { None = 0, Width = 1, Height = 2, Both = 3 };

  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  Ref<LayoutRect> Parent() const;  // none when the parent object is no UI object

  // The anchors are fractions of the parent's rectangle. These three setters keep the anchored position and size delta.
  Vec2 AnchorMin() const { return frame->anchorMin; }
  Vec2 AnchorMax() const { return frame->anchorMax; }
  Vec2 Pivot() const { return frame->pivot; }
  void SetAnchorMin(Vec2 value) { SetAnchors(value, AnchorMax()); }
  void SetAnchorMax(Vec2 value) { SetAnchors(AnchorMin(), value); }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 value);

  // From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  // How much larger it is than the box between its anchors.
  Vec2 SizeDelta() const { return frame->sizeDelta; }
  void SetSizeDelta(Vec2 delta);
  // From the lower anchor to the bottom left corner, and from the upper one to the top right.
  Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
  Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
  void SetOffsetMin(Vec2 value) { SetOffsets(value, OffsetMax()); }
  void SetOffsetMax(Vec2 value) { SetOffsets(OffsetMin(), value); }
  void SetOffsets(Vec2 min, Vec2 max);

  // The setters keep the anchors and the pivot's place.
  Vec2 Size() const { return currentSize; }
  float Width() const { return currentSize.x; }
  float Height() const { return currentSize.y; }
  void SetSize(Vec2 value);
  void SetSize(Axis axis, float value);
  void SetWidth(float value) { SetSize(Axis::Horizontal, value); }
  void SetHeight(float value) { SetSize(Axis::Vertical, value); }

  Rect LocalRect() const { return {-currentSize * Pivot(), currentSize * (1.0f - Pivot())}; }
  std::array<Vec3, 4> WorldCorners() const;  // bottom left, top left, top right, bottom right
  Vec3 WorldCenter() const;

  // Screen points are pixels from the bottom left, as pointer events carry them.
  Rect ScreenRect() const;  // the upright box around it
  Vec2 LocalToScreen(Vec2 localPoint) const;
  Vec2 ScreenToLocal(Vec2 screenPoint) const;  // (0, 0) when it is scaled to nothing
  Vec3 ScreenToWorld(Vec2 screenPoint) const;
  bool ContainsScreenPoint(Vec2 screenPoint) const;

  // Rows, columns, grids and fitted sizes settle once a frame, after the late updates. This settles them at once, for
  // the whole tree that the object is in, and for this object and what lies below it even when it is out of sight.
  void LayOutNow();

  // On a scroll view's content, while the scroll view is enabled: of its children, the layout settles the inside only
  // of those that show through the viewport, when the viewport clips (docs/canvas.md). Their own places and sizes, and
  // the content's size, are worked out as ever.
  void SetShownChildrenOnly(bool value) { shownChildrenOnly = value; }
  // Whether the last layout passed over what lies inside this object, as out of sight.
  bool PassedOver() const { return passedOver; }

  Event<> onResized;  // inside the call that changed the size

 private:
  friend class Layout;

  struct Frame {
    void Describe(Fields& fields);

    Vec2 anchorMin{0};
    Vec2 anchorMax{1};
    Vec2 pivot{0.5f};
    Vec2 position{0};
    Vec2 sizeDelta{0};
  };

  void OnAttached() override;
  void OnParentChanged() override;

  bool Fits(int axis) const { return (static_cast<int>(fit) >> axis & 1) != 0; }
  std::optional<float> AuthoredSize(int axis) const;
  Frame AuthoredFrame() const;
  Rect ParentRect() const;
  Vec2 AnchorPoint() const;
  void AdoptNodePosition();
  void Place();

  // What templates write. It becomes the frame when the template is read.
  Anchor anchor = Anchor::Center;
  Rect area{{0, 0}, {1, 1}};
  std::optional<Vec2> size;
  std::optional<float> width;
  std::optional<float> height;
  std::optional<Vec2> pivot;
  Vec2 offset{0};
  Insets margin;
  Fit fit = Fit::None;
  float flex = 0;     // its share of what a row or column has left over
  bool free = false;  // the parent's row, column or grid passes it over

  std::optional<Frame> frame;  // set from OnAttached on
  Vec2 currentSize{0};
  Vec2 placedAt{0};  // the local position last given to the node; any other was set by someone else
  Vec2 placedPivot{0};
  Ref<LayoutRect> placedUnder;
  bool attached = false;
  bool positionIgnored = false;
  bool shownChildrenOnly = false;
  bool passedOver = false;
};

// Base of the components that live on a UI object. They bring a LayoutRect with them.
class UiComponent : public Component {
 public:
  LayoutRect& GetRect() const;
};

#pragma once

#include "engine/canvas/layout_rect.h"
#include "engine/canvas/pointer.h"

// Moves its content inside the content's parent, the viewport, by drag, inertia and wheel, on unscaled time.
class ScrollView final : public UiComponent, public IDragHandler, public IWheelHandler {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  Ref<LayoutRect> Content() const { return content; }
  Ref<LayoutRect> Viewport() const { return content->Parent(); }
  // For a view that code puts together, before it is enabled.
  void SetParts(Ref<LayoutRect> newContent, Ref<LayoutRect> newHandle) { content = newContent, handle = newHandle; }
  Axis Direction() const { return direction; }
  bool IsDragging() const { return dragging; }

  // Of the content, in layout units a second.
  Vec2 Velocity() const { return velocity; }
  void SetVelocity(Vec2 value) { velocity = value; }

  // 0 shows the content's left or bottom end, 1 its right or top end. Setting it settles the layout first and stops
  // the inertia.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);
  // Moves the content the least that brings the item, somewhere inside it, wholly into view, or as far as the content
  // goes; a drag or the inertia under way stops.
  void Reveal(LayoutRect& item);

  bool WantsDrag(Vec2 way) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(Vec2 notches) override;

  Event<> onScrolled;  // in each frame in which the content has moved

 private:
  // The anchored positions, along the direction, between which the content leaves no gap in the viewport.
  struct Range {
    float low;
    float high;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  int Along() const { return static_cast<int>(direction); }
  Range Travel() const;
  float Offset() const { return content->AnchoredPosition()[Along()]; }
  void SetOffset(float offset);
  void MoveNow(float offset);
  void Coast(float seconds);
  void PlaceHandle();

  Ref<LayoutRect> content;
  Ref<LayoutRect> handle;  // optional: shows within its parent which part is in view
  Axis direction = Axis::Vertical;
  bool elastic = true;          // it can be pulled past its ends, and springs back
  float deceleration = 0.135f;  // the share of its speed left after a second; 0 for no inertia
  float wheelStep = 120;        // layout units for each notch

  Vec2 velocity{0};
  bool laidOut = false;
  bool dragging = false;
  float grabbedAt = 0;  // the finger, in the viewport
  float grabbedOffset = 0;
  float lastOffset = 0;
};

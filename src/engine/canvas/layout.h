#pragma once

#include <vector>

#include "engine/canvas/layout_rect.h"

// Places its object's active children, every frame. A child keeps the width or height that it has of its own; along an
// axis on which it would stretch, the layout decides.
class Layout : public UiComponent, public IPreferredSize {
 public:
  // Runs the layouts and fits the sizes on an object and below it: all widths first, then all heights.
  static void Settle(LayoutRect& root);

  void Describe(Fields& fields) override;

  Insets padding;
  Anchor align;  // where the children gather when they leave room

 protected:
  // One child along one axis.
  struct Item {
    LayoutRect* rect;
    float length;  // that it has or asks for, without its margins
    float before;  // its margins, on the low side and the high
    float after;
    float flex;
    bool pinned;  // the length is its own, and not the layout's to change
  };

  explicit Layout(Anchor align) : align(align) {}

  virtual void Arrange(int axis) = 0;
  // Whether what this layout gives the child, or asks for it, depends on what lies inside the child.
  virtual bool Measures(const LayoutRect& child) const = 0;

  std::vector<LayoutRect*> Children() const;
  std::vector<Item> Items(int axis) const;
  Rect Inner() const { return padding.Shrink(GetRect().LocalRect()); }
  // `low` is the child's left or bottom edge, in this object's local space.
  static void Put(LayoutRect& child, int axis, float low, float length, bool pinned);

 private:
  static void SettleAxis(LayoutRect& rect, int axis, const Rect* shown);
  static void SettleShown(LayoutRect& rect, const Layout* layout, int axis, const Rect& shown);
  static std::optional<float> OwnContent(const LayoutRect& rect, int axis);
  static float Content(const LayoutRect& rect, int axis);
  static float FittedSize(const LayoutRect& rect, int axis);
};

// Children in a line. Along it, a child without a size takes what its content asks for, or else shares what is left.
// Across it, such a child stretches.
class Stack : public Layout {
 public:
  void Describe(Fields& fields) override;
  float PreferredSize(Axis axis) override;

  float spacing = 0;

 protected:
  Stack(Axis direction, Anchor align) : Layout(align), direction(static_cast<int>(direction)) {}

 private:
  void Arrange(int axis) override;
  bool Measures(const LayoutRect& child) const override;
  void ArrangeAlong();
  void ArrangeAcross(int axis);
  float Gaps(size_t count) const { return count > 1 ? spacing * static_cast<float>(count - 1) : 0; }

  int direction;
  bool reverse = false;
};

class Row final : public Stack {
 public:
  Row() : Stack(Axis::Horizontal, Anchor::Center) {}
};

class Column final : public Stack {
 public:
  Column() : Stack(Axis::Vertical, Anchor::Top) {}
};

// Children in cells of one size, row by row from the top left.
class Grid final : public Layout {
 public:
  Grid() : Layout(Anchor::Top) {}

  void Describe(Fields& fields) override;
  float PreferredSize(Axis axis) override;

 private:
  void Arrange(int axis) override;
  bool Measures(const LayoutRect&) const override { return false; }  // every cell has one size
  int ColumnCount() const;
  float Span(int cells, int axis) const;

  Vec2 cell{120};
  Vec2 spacing{0};
  int columns = 0;  // 0 for as many as fit
  bool centerLastRow = false;
};

#include "engine/canvas/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/clip.h"

namespace {

bool IsPinned(const LayoutRect& rect, int axis) { return rect.AnchorMin()[axis] == rect.AnchorMax()[axis]; }

bool HasOwnContent(const LayoutRect& rect) {
  for (const auto& component : rect.GetNode()->Components()) {
    if (component->Cast<IPreferredSize>() && component->Enabled()) return true;
  }
  return false;
}

// The box on the screen within which a scroll view's rows are laid out: the viewport's, and half a view more on each
// side, for what a row draws beyond its own rectangle. None when the viewport does not clip.
std::optional<Rect> ShownBox(const LayoutRect& content) {
  const Ref<LayoutRect> viewport = content.Parent();
  if (!viewport) return std::nullopt;
  const Ref<Clip> clip = viewport->GetNode()->Get<Clip>();
  if (!clip || !clip->Enabled()) return std::nullopt;
  const Rect view = viewport->ScreenRect();
  const Vec2 more = view.Size() * 0.5f;
  return Rect{view.min - more, view.max + more};
}

// The upright box on the screen around a child, from its parent's placement on the screen.
Rect ScreenBox(const LayoutRect& child, const Affine& parentToScreen) {
  const Node& node = *child.GetNode();
  if (node.LocalRotation() != Math::kNoRotation) return child.ScreenRect();
  const Affine local = Affine::Scaling(Vec2(node.LocalScale()), Vec2(node.LocalPosition()));
  return (parentToScreen * local).Bounds(child.LocalRect());
}

bool Touches(const Rect& box, const Rect& shown) {
  return box.min.x <= shown.max.x && box.max.x >= shown.min.x && box.min.y <= shown.max.y && box.max.y >= shown.min.y;
}

}  // namespace

void Layout::Settle(LayoutRect& root) {
  SettleAxis(root, 0, nullptr);
  SettleAxis(root, 1, nullptr);
}

void Layout::Describe(Fields& fields) {
  fields("padding", padding);
  fields("align", align);
}

std::vector<LayoutRect*> Layout::Children() const {
  std::vector<LayoutRect*> children;
  for (const Node* child : GetNode()->Children()) {
    LayoutRect* const rect = child->ActiveSelf() ? child->Get<LayoutRect>().Get() : nullptr;
    if (rect && !rect->free) children.push_back(rect);
  }
  return children;
}

std::vector<Layout::Item> Layout::Items(int axis) const {
  std::vector<Item> items;
  for (LayoutRect* rect : Children()) {
    Item item{rect, 0, rect->margin.min[axis], rect->margin.max[axis], rect->flex, IsPinned(*rect, axis)};
    if (item.pinned) {
      item.length = rect->Fits(axis) ? FittedSize(*rect, axis) : rect->Size()[axis];
    } else if (const std::optional<float> content = OwnContent(*rect, axis)) {
      item.length = *content;
    } else if (item.flex == 0) {
      item.flex = 1;
    }
    items.push_back(item);
  }
  return items;
}

// A pinned child is anchored at the top left, so its anchored position is its distance from there. The others keep
// stretching anchors, which is how they are told apart in the next frame.
void Layout::Put(LayoutRect& child, int axis, float low, float length, bool pinned) {
  child.AdoptNodePosition();
  LayoutRect::Frame& frame = *child.frame;
  frame.anchorMin[axis] = pinned ? static_cast<float>(axis) : 0;
  frame.anchorMax[axis] = pinned ? static_cast<float>(axis) : 1;
  frame.sizeDelta[axis] = pinned ? length : length - child.ParentRect().Size()[axis];
  frame.position[axis] = low + length * frame.pivot[axis] - child.AnchorPoint()[axis] + child.offset[axis];
  child.Place();
}

// `shown`, inside a scroll view's content, is the box on the screen outside which nothing is laid out.
void Layout::SettleAxis(LayoutRect& rect, int axis, const Rect* shown) {
  const Node& node = *rect.GetNode();
  if (axis == 1) rect.passedOver = false;
  if (rect.Fits(axis)) rect.SetSize(static_cast<Axis>(axis), FittedSize(rect, axis));
  if (node.ChildCount() == 0) return;
  Ref<Layout> layout = node.Get<Layout>();
  if (layout && !layout->Enabled()) layout = nullptr;
  if (layout) layout->Arrange(axis);
  std::optional<Rect> view;
  if (rect.shownChildrenOnly && (view = ShownBox(rect))) {
    if (shown) view = view->Intersection(*shown);
    shown = &*view;
  }
  if (shown) return SettleShown(rect, layout.Get(), axis, *shown);
  for (int i = 0; i < node.ChildCount(); ++i) {
    const Node& child = *node.Children()[i];
    if (!child.ActiveSelf()) continue;
    if (const Ref<LayoutRect> below = child.Get<LayoutRect>()) SettleAxis(*below, axis, nullptr);
  }
}

// All widths are settled before any height, since a height may depend on widths below. A child whose size is its own,
// whatever lies inside it, may wait: its inside is settled, widths and then heights, once its parent's children are all
// placed, and only if it shows. Any other child has its widths settled in their turn, and only its heights wait.
void Layout::SettleShown(LayoutRect& rect, const Layout* layout, int axis, const Rect& shown) {
  const Node& node = *rect.GetNode();
  std::optional<Affine> toScreen;
  for (int i = 0; i < node.ChildCount(); ++i) {
    const Node& child = *node.Children()[i];
    if (!child.ActiveSelf()) continue;
    const Ref<LayoutRect> below = child.Get<LayoutRect>();
    if (!below) continue;
    if (axis == 0) {
      const bool measured =
          below->fit != LayoutRect::Fit::None ||
          (layout ? !below->free && layout->Measures(*below) : !IsPinned(*below, 0) || !IsPinned(*below, 1));
      if (measured) {
        SettleAxis(*below, 0, &shown);
      } else {
        below->passedOver = true;
      }
      continue;
    }
    if (!toScreen) toScreen = Canvas::WorldToScreen(node) * Affine::Of(node.WorldMatrix());
    if (Touches(ScreenBox(*below, *toScreen), shown)) {
      if (below->passedOver) SettleAxis(*below, 0, &shown);
      SettleAxis(*below, 1, &shown);
    } else {
      below->passedOver = true;
    }
  }
}

std::optional<float> Layout::OwnContent(const LayoutRect& rect, int axis) {
  for (const auto& component : rect.GetNode()->Components()) {
    IPreferredSize* const content = component->Cast<IPreferredSize>();
    // Whole units, so that rounding never leaves a label a hair too narrow for its text.
    if (content && component->Enabled()) return std::ceil(content->PreferredSize(static_cast<Axis>(axis)));
  }
  return std::nullopt;
}

// Without content of its own, an object holds what is stretched inside it.
float Layout::Content(const LayoutRect& rect, int axis) {
  if (const std::optional<float> own = OwnContent(rect, axis)) return *own;
  float largest = 0;
  for (const Node* child : rect.GetNode()->Children()) {
    const Ref<LayoutRect> inner = child->Get<LayoutRect>();
    if (!inner || !child->ActiveSelf() || inner->free || IsPinned(*inner, axis)) continue;
    const float content = Content(*inner, axis);
    if (content > 0) largest = std::max(largest, content - inner->SizeDelta()[axis]);
  }
  return largest;
}

float Layout::FittedSize(const LayoutRect& rect, int axis) {
  return std::max(Content(rect, axis), rect.AuthoredSize(axis).value_or(0));
}

void Stack::Describe(Fields& fields) {
  Layout::Describe(fields);
  fields("spacing", spacing);
  fields("reverse", reverse);
}

float Stack::PreferredSize(Axis asked) {
  const int axis = static_cast<int>(asked);
  const std::vector<Item> items = Items(axis);
  float size = axis == direction ? Gaps(items.size()) : 0;
  for (const Item& item : items) {
    const float outer = item.before + item.length + item.after;
    size = axis == direction ? size + outer : std::max(size, outer);
  }
  return size + padding.Total()[axis];
}

// Along either axis, a child that is not pinned takes what its content asks for.
bool Stack::Measures(const LayoutRect& child) const {
  return (!IsPinned(child, 0) || !IsPinned(child, 1)) && HasOwnContent(child);
}

void Stack::Arrange(int axis) {
  if (axis == direction) {
    ArrangeAlong();
  } else {
    ArrangeAcross(axis);
  }
}

void Stack::ArrangeAlong() {
  const int axis = direction;
  const Rect inner = Inner();
  std::vector<Item> items = Items(axis);
  // Placed from the low end, where a column has its last child.
  if (reverse != (axis == 1)) std::reverse(items.begin(), items.end());

  float spare = inner.Size()[axis] - Gaps(items.size());
  float flexSum = 0;
  float yielding = 0;  // the length of the children that give way when there is too little room
  for (Item& item : items) {
    if (item.flex > 0 && !item.pinned) item.length = 0;
    if (item.pinned) item.flex = 0;
    spare -= item.before + item.length + item.after;
    flexSum += item.flex;
    if (!item.pinned) yielding += item.length;
  }
  const float share = spare > 0 && flexSum > 0 ? spare / flexSum : 0;
  const float squeeze = spare < 0 && yielding > 0 ? std::min(-spare / yielding, 1.0f) : 0;
  spare += squeeze * yielding - share * flexSum;

  float cursor = inner.min[axis] + spare * FractionOf(align)[axis];
  for (const Item& item : items) {
    const float length = item.pinned ? item.length : item.length * (1 - squeeze) + share * item.flex;
    Put(*item.rect, axis, cursor + item.before, length, item.pinned);
    cursor += item.before + length + item.after + spacing;
  }
}

void Stack::ArrangeAcross(int axis) {
  const Rect inner = Inner();
  for (const Item& item : Items(axis)) {
    const float room = inner.Size()[axis] - item.before - item.after;
    const float length = item.pinned ? item.length : room;
    Put(*item.rect, axis, inner.min[axis] + item.before + (room - length) * FractionOf(align)[axis], length,
        item.pinned);
  }
}

void Grid::Describe(Fields& fields) {
  Layout::Describe(fields);
  fields("cell", cell);
  fields("spacing", spacing);
  fields("columns", columns).AtLeast(0);
  fields("centerLastRow", centerLastRow);
}

float Grid::PreferredSize(Axis axis) {
  const int count = static_cast<int>(Children().size());
  if (axis == Axis::Horizontal) return Span(columns > 0 ? columns : count, 0) + padding.Total().x;
  const int across = ColumnCount();
  return Span((count + across - 1) / across, 1) + padding.Total().y;
}

void Grid::Arrange(int axis) {
  const std::vector<LayoutRect*> children = Children();
  const int count = static_cast<int>(children.size());
  const int across = ColumnCount();
  const int rows = (count + across - 1) / across;
  const Rect inner = Inner();
  const float start =
      inner.min[axis] + (inner.Size()[axis] - Span(axis == 0 ? across : rows, axis)) * FractionOf(align)[axis];

  for (int i = 0; i < count; ++i) {
    const int row = i / across;
    float place = static_cast<float>(axis == 0 ? i % across : rows - 1 - row);
    if (axis == 0 && centerLastRow && row == rows - 1) place += static_cast<float>(rows * across - count) / 2;
    Put(*children[i], axis, start + place * (cell[axis] + spacing[axis]), cell[axis], true);
  }
}

int Grid::ColumnCount() const {
  if (columns > 0) return columns;
  return std::max(1, Math::FloorToInt((Inner().Width() + spacing.x + 0.01f) / (cell.x + spacing.x)));
}

float Grid::Span(int cells, int axis) const {
  return cells > 0 ? static_cast<float>(cells) * (cell[axis] + spacing[axis]) - spacing[axis] : 0;
}

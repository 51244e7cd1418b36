/*
 * Answers what a player could see or press by building a new DisplayList on each call and testing
 * its entries. IsVisible also turns away the null that Find returns for a node that is not in the
 * list. Taps are decided by hit tests at sample points, while graphics and texts count as hidden
 * when a later entry covers their center. Entry pointers point into the local list and must not
 * outlive it.
 */
#include "engine/canvas/reach.h"

#include <algorithm>

#include "engine/canvas/button.h"
#include "engine/canvas/display_list.h"
#include "engine/canvas/finger.h"
#include "engine/canvas/text.h"

namespace {

using Entry = DisplayList::Entry;

constexpr float kFaintest = 0.05f;  // anything fainter cannot be seen
constexpr float kCovering = 0.3f;   // anything fainter hides nothing

const Entry* Find(const DisplayList& list, const Node& node) {
  const auto found = std::ranges::find(list.Entries(), &node, [](const Entry& entry) { return &entry.GetNode(); });
  return found == list.Entries().end() ? nullptr : &*found;
}

bool IsVisible(const Entry* entry) { return entry && entry->alpha >= kFaintest && !entry->VisibleRect().Empty(); }

bool PressReaches(const DisplayList& list, Vec2 point, const Node& node) {
  Node* const hit = list.HitTest(point);
  if (!hit) return false;
  const Ref<Node> receiver = ReceiverOf<IPressHandler>(hit);
  const Ref<Button> button = receiver ? receiver->Get<Button>() : nullptr;
  if (button && !button->Responds()) return false;
  // A button counts only when it takes the press itself, not when another button inside it does.
  // Anything else counts when the hit lies within it, or when it is part of the button that takes
  // the press, as a label is.
  if (node.Get<Button>()) return receiver == &node;
  return hit->IsWithin(node) || (button && node.IsWithin(*receiver));
}

std::optional<Vec2> TapPointOf(const DisplayList& list, const Entry* entry) {
  if (!IsVisible(entry)) return std::nullopt;
  const Rect box = entry->VisibleRect();
  // The center comes first, and the outer fractions find a way past something that covers the
  // middle. In a box from 200 to 300, 0.08 is 208.
  constexpr float kTries[] = {0.5f, 0.3f, 0.7f, 0.08f, 0.92f};
  for (const float y : kTries) {
    for (const float x : kTries) {
      const Vec2 point = box.min + box.Size() * Vec2(x, y);
      if (PressReaches(list, point, entry->GetNode())) return point;
    }
  }
  return std::nullopt;
}

bool Hides(const Entry& entry, Vec2 point) {
  const Ref<Graphic> graphic = entry.GetNode().Get<Graphic>();
  // Both alphas count: 0.5 and 0.5 make 0.25, which is below kCovering and hides nothing.
  return graphic && graphic->Enabled() && graphic->CatchesPointer() &&
         entry.alpha * graphic->GetColor().a >= kCovering && entry.Contains(point);
}

bool IsHidden(std::span<const Entry> entries, size_t index) {
  const Vec2 center = entries[index].VisibleRect().Center();
  // Only later entries can cover this one. For the last index the span is empty, and nothing hides
  // it.
  return std::ranges::any_of(entries.subspan(index + 1), [&](const Entry& later) { return Hides(later, center); });
}

}  // namespace

namespace Reach {

std::optional<Rect> VisibleRect(const Node& node) {
  const DisplayList list;
  const Entry* const entry = Find(list, node);
  return IsVisible(entry) ? std::optional(entry->VisibleRect()) : std::nullopt;
}

std::optional<Vec2> TapPoint(const Node& node) {
  const DisplayList list;
  return TapPointOf(list, Find(list, node));
}

std::vector<Ref<Button>> Buttons() {
  const DisplayList list;
  std::vector<Ref<Button>> buttons;
  for (const Entry& entry : list.Entries()) {
    const Ref<Button> button = entry.GetNode().Get<Button>();
    if (button && button->Responds() && TapPointOf(list, &entry)) buttons.push_back(button);
  }
  return buttons;
}

std::vector<Ref<Graphic>> Graphics() {
  const DisplayList list;
  const std::span<const Entry> entries = list.Entries();
  std::vector<Ref<Graphic>> graphics;
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& entry = entries[i];
    if (!entry.GetNode().Get<Graphic>() || !IsVisible(&entry) || IsHidden(entries, i)) continue;
    for (const Ref<Graphic>& graphic : entry.GetNode().GetAll<Graphic>()) {
      // Each graphic on the node is judged by its own color: entry alpha 0.5 with color alpha 0.08
      // makes 0.04, too faint.
      if (graphic->Enabled() && entry.alpha * graphic->GetColor().a >= kFaintest) graphics.push_back(graphic);
    }
  }
  return graphics;
}

std::vector<Box> ControlsAndTexts(const Node* except, const std::function<bool(const Node&)>& alsoThese) {
  const DisplayList list;
  const std::span<const Entry> entries = list.Entries();
  std::vector<Box> boxes;
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& entry = entries[i];
    const Node& node = entry.GetNode();
    if (except && node.IsWithin(*except)) continue;
    const Ref<Button> button = node.Get<Button>();
    const Ref<Text> text = node.Get<Text>();
    // A node gives one box at most. A button without a tap point falls through, and may still be
    // listed for its text or by alsoThese, but not as a control.
    if (button && button->Responds() && TapPointOf(list, &entry)) {
      boxes.push_back({entry.VisibleRect(), true});
    } else if (text && text->Enabled() && !text->GetText().empty() && IsVisible(&entry) &&
               entry.alpha * text->GetColor().a >= kFaintest && !IsHidden(entries, i)) {
      // The words, not the rectangle they are set in, which may run far beyond them.
      boxes.push_back({entry.toScreen.Bounds(text->TextBounds()).Intersection(entry.clip), false});
    } else if (alsoThese && alsoThese(node) && IsVisible(&entry) && !IsHidden(entries, i)) {
      boxes.push_back({entry.VisibleRect(), false});
    }
  }
  return boxes;
}

}  // namespace Reach

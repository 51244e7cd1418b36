/*
 * Holds three separate helpers for dragging, scrolling and typing. UIDragable turns a drag gesture
 * into a position for a listener and keeps one static record of the element in progress.
 * UIScrollOptimizer checks its rows on a timer and switches them by their place in the viewport.
 * UIPersianInputField redraws the field's text in a second label whenever it changes.
 */
#include "game/ui/framework/input/ui_drag.h"

#include <cmath>

#include "engine/canvas/input_field.h"
#include "engine/canvas/text.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "game/framework/ext/common_ex_texts.h"
#include "game/framework/localization/persian_text_ui.h"

namespace Quorvel::Widgets {

void UIDragable::Snap::Describe(Fields& fields) {
  fields("activated", activated);
  fields("threshold", threshold);
}

void UIDragable::Bound::Describe(Fields& fields) {
  fields("activated", activated);
  fields("min", min);
  fields("max", max);
}

void UIDragable::Describe(Fields& fields) {
  fields("snap", snap);
  fields("bound", bound);
}

Vec2 UIDragable::PointerInParent(const PointerEvent& event) const {
  const Ref<LayoutRect> parent = GetLayoutRect()->Parent();
  return parent ? parent->ScreenToLocal(event.position) : event.position;
}

void UIDragable::OnBeginDrag(const PointerEvent& event) {
  // Keeps the grab point under the finger: an object at 100 touched at 90 has an offset of 10, so
  // a pointer at 130 asks for 140.
  offset = GetLayoutRect()->AnchoredPosition() - PointerInParent(event);
  OnStateChanged(State::StartDrag);
}

void UIDragable::OnDrag(const PointerEvent& event) {
  // Tested before IsFreezed, so an element frozen in mid-drag can still be cancelled.
  if (cancelDrag) {
    Pointer::DropDrag();
    return OnEndDrag(event);
  }
  if (IsFreezed) return;
  current = this;
  Vec2 p = PointerInParent(event) + offset;
  // With a threshold of 10, 25 snaps to 20 and 35 to 40. The bounds apply afterwards, so a maximum
  // of 37 turns that 40 into 37, off the grid.
  if (snap.activated) {
    // Halves go to the even neighbour.
    p.x = std::nearbyint(p.x / snap.threshold.x) * snap.threshold.x;
    p.y = std::nearbyint(p.y / snap.threshold.y) * snap.threshold.y;
  }
  if (bound.activated) p = glm::clamp(p, bound.min, bound.max);
  position = p;
  delta = event.delta;
  OnStateChanged(State::Dragging);
}

void UIDragable::OnEndDrag(const PointerEvent&) {
  // Drops a cancel that came after the last drag step, so that it cannot end the next gesture.
  cancelDrag = false;
  current = nullptr;
  OnStateChanged(State::EndDrag);
}

void UIDragable::CancelDrag() {
  if (current) cancelDrag = true;
}

void UIScrollOptimizer::Describe(Fields& fields) {
  fields("extraOffset", extraOffset);
  fields("manageChild", manageChild);
  fields("scrollDirection", scrollDirection);
}

void UIScrollOptimizer::OnStart() {
  content = Get<LayoutRect>();
  viewport = content ? content->Parent() : nullptr;
}

void UIScrollOptimizer::OnEnable() { Run(Repeat()); }

Routine UIScrollOptimizer::Repeat() {
  while (true) {
    UpdateChilderen();
    co_await Seconds(0.25f);
  }
}

void UIScrollOptimizer::UpdateChilderen() {
  if (!content || !viewport) return;
  const Vec2 c = content->AnchoredPosition();
  const Vec2 v = viewport->Size();
  const Ref<Node> node = GetNode();
  for (int i = 0; i < node->ChildCount(); ++i) {
    const Ref<Node> row = node->Child(i);
    const Ref<LayoutRect> rect = row->Get<LayoutRect>();
    if (!rect) continue;
    const Vec2 a = rect->AnchoredPosition();
    const Vec2 r = rect->Size();
    // Rows lie at negative y and scrolling adds c.y. With c.y = 100 and v.y = 300, a row 40 high
    // at -50 has its bottom edge at 10, above the viewport, and goes off; one at -120 stays on.
    // extraOffset widens only the far end.
    const bool visible = scrollDirection == Direction::Vertical
                             ? a.y - r.y + c.y < 0 && a.y + c.y + v.y + extraOffset.y > 0
                             : a.x + r.x + c.x > 0 && a.x + c.x - (v.x + extraOffset.x) < 0;
    if (!manageChild) {
      row->SetActive(visible);
      continue;
    }
    for (int j = 0; j < row->ChildCount(); ++j) row->Child(j)->SetActive(visible);
  }
}

void UIPersianInputField::OnCreate() {
  inputField = Get<InputField>();
  const Ref<Text> label = inputField ? inputField->TextComponent() : nullptr;
  if (!label) {
    Log::Warning("Can't find objects in {}", GetNode()->Name());
    return SetEnabled(false);
  }
  // Copied before the label turns transparent, so the copy keeps the visible colour.
  const Ref<Node> copy = Clone(label->GetNode(), label->GetNode()->Parent());
  copy->SetName(label->GetNode()->Name() + "Shaped");
  inputText = copy->Get<Text>();
  inputText->SetText("");
  inputText->SetCatchesPointer(false);  // a press on the words still reaches the field
  label->SetColor(label->GetColor().WithAlpha(0));
  inputField->onValueChanged.Subscribe(this, [this](const std::string& text) { OnInputTextChanged(text); });
}

void UIPersianInputField::OnEnable() {
  if (inputText) OnInputTextChanged({});
}

// Reads the field instead of the argument, so OnEnable can call it without a text. Only the
// overlay gets the shaped result; the field's own text stays as typed.
void UIPersianInputField::OnInputTextChanged(const std::string&) {
  if (!inputField || !inputText) return;
  inputText->SetText(
      Localization::PersianTextUI::ShapeText(CommonEx::CleanFromCode(Strings::Trim(inputField->GetText())), true));
}

}  // namespace Quorvel::Widgets

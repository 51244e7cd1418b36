/*
 * Checks three input and list helpers: a draggable handle, a scroll optimizer that switches off
 * the contents of distant rows, and an input field overlay that shows shaped text. The drag tests
 * share one way of starting a gesture and one list of reported states, which they read or clear
 * between drags. The other tests change a scroll position or a field's text and look at the
 * resulting nodes.
 */
#include "game/ui/framework/input/ui_drag.h"

#include "engine/canvas/input.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/text.h"
#include "game/framework/localization/persian_text_ui.h"
#include "support/widget_test.h"

namespace Quorvel::Widgets {
namespace {

using testing::ElementsAre;

class UiDragTest : public WidgetTest {
 protected:
  // Begins a drag at the middle of the screen, far enough to count, where the target position is the element's own.
  Ref<UIDragable> BeginDrag(std::string_view fields) {
    // The doubled braces are format escapes, leaving one slot for the extra fields. The handle is
    // 200 wide at the centre of the screen, so the press at the middle lands on it.
    const Ref<UIDragable> handle =
        Show(fmt::format(R"({{"LayoutRect": {{"size": 200}}, "UIDragable": {{{}}}}})", fields))->Get<UIDragable>();
    handle->OnStateChanged = [this](UIDragable::State state) { states.push_back(state); };
    Press(kMiddle);
    Move(kStart);
    return handle;
  }

  static constexpr Vec2 kMiddle{360, 640};
  // The move of 60 from the press starts the drag, and positions count from here: the handle still
  // reads zero at this point, so tests add their offsets to this value.
  static constexpr Vec2 kStart{360, 700};
  // Starting another drag appends to this list, so a test that compares all of it has to clear it
  // first.
  std::vector<UIDragable::State> states;
};

TEST_F(UiDragTest, ADragIsSnappedWithHalvesToEvenAndHeldWithinItsBounds) {
  const Ref<UIDragable> snapped = BeginDrag(R"("snap": {"activated": true, "threshold": [10, 10]})");
  EXPECT_EQ(snapped->Position(), Vec2(0));
  // Values are divided by the step of 10 and rounded, with ties going to the even number: 25 is
  // 2.5 steps and becomes 20, 15 is 1.5 steps and also becomes 20, and 35 becomes 40.
  const std::pair<Vec2, Vec2> cases[]{{{14, 25}, {10, 20}}, {{15, -15}, {20, -20}}, {{25, 35}, {20, 40}}};
  for (const auto& [moved, expected] : cases) {
    Move(kStart + moved);
    EXPECT_EQ(snapped->Position(), expected) << moved.x << ", " << moved.y;
  }
  EXPECT_TRUE(snapped->IsDragging());
  Release();
  EXPECT_FALSE(snapped->IsDragging());
  EXPECT_EQ(states.front(), UIDragable::State::StartDrag);
  EXPECT_EQ(states.back(), UIDragable::State::EndDrag);

  const Ref<UIDragable> bounded = BeginDrag(R"("bound": {"activated": true, "min": [0, 0], "max": [100, 50]})");
  Move(kStart + Vec2(150, -20));
  EXPECT_EQ(bounded->Position(), Vec2(100, 0));
  // The bounds limit the position only; the delta keeps the full movement of the pointer.
  EXPECT_EQ(bounded->Delta(), Vec2(150, -20));
  Release();
}

TEST_F(UiDragTest, AFrozenHandleOnlyBeginsAndEndsAndACancelEndsTheGesture) {
  const Ref<UIDragable> frozen = BeginDrag("");
  frozen->IsFreezed = true;
  // Drops the states from the start of the drag, so what remains is what a frozen handle reports:
  // no dragging state for the move, but still the end.
  states.clear();
  Move(kStart + Vec2(30, 30));
  EXPECT_EQ(frozen->Position(), Vec2(0));
  Release();
  EXPECT_THAT(states, ElementsAre(UIDragable::State::EndDrag));

  states.clear();
  const Ref<UIDragable> cancelled = BeginDrag("");
  UIDragable::CancelDrag();
  Move(kStart + Vec2(30, 0));
  Move(kStart + Vec2(60, 0));
  Release();
  // The end is reported once; the two moves and the release after the cancel add no states and do
  // not shift the handle.
  EXPECT_THAT(states,
              ElementsAre(UIDragable::State::StartDrag, UIDragable::State::Dragging, UIDragable::State::EndDrag));
  EXPECT_EQ(cancelled->Position(), Vec2(0));
}

TEST_F(UiDragTest, RowsOutsideTheViewportAndItsExtraBandAreSwitchedOff) {
  const Ref<Node> list = Show(R"({"LayoutRect": {"size": [400, 500]}, "children": {"content": {
    "LayoutRect": {"anchor": "Top", "height": 1000}, "UIScrollOptimizer": {},
    "children": {"row#": {"@repeat": [{"LayoutRect": {"offset": [0, -450]}}, {"LayoutRect": {"offset": [0, -550]}}],
                          "LayoutRect": {"anchor": "Top", "height": 100, "pivot": [0.5, 1]},
                          "children": {"label": {}}}}}}})");
  const Ref<Node> content = list->Find("content");
  // The viewport shows the top 500 units of the content. The first row spans 450 to 550 and is
  // partly visible; the second begins at 550, beyond the edge and the extra band.
  EXPECT_TRUE(content->Child(1)->Find("label")->ActiveSelf()) << "the first pass comes after a quarter second";
  RunSeconds(0.3);
  EXPECT_TRUE(content->Child(0)->Find("label")->ActiveSelf());
  EXPECT_FALSE(content->Child(1)->Find("label")->ActiveSelf());
  EXPECT_TRUE(content->Child(1)->ActiveSelf()) << "the row keeps its place";

  // Scrolling by 100 brings the second row to 450, inside the viewport, and the next pass must
  // switch its label on again.
  content->Get<LayoutRect>()->SetAnchoredPosition({0, 100});
  RunSeconds(0.3);
  EXPECT_TRUE(content->Child(1)->Find("label")->ActiveSelf());
}

TEST_F(UiDragTest, TheTypedWordsAreShownShapedTrimmedAndWithSingleQuotes) {
  const Ref<Node> field = Show(R"({"@extends": "Ui/input_field", "UIPersianInputField": {}})");
  const Ref<UIPersianInputField> shaped = field->Get<UIPersianInputField>();
  ASSERT_TRUE(shaped->Overlay());
  // The trailing space must be gone before shaping, as the expected text is shaped without it.
  field->Get<InputField>()->SetText("\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85 ");
  EXPECT_EQ(shaped->Overlay()->GetText(), Localization::PersianTextUI::ShapeText("\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85"));
  field->Get<InputField>()->SetText("a\"b");
  EXPECT_EQ(shaped->Overlay()->GetText(), Localization::PersianTextUI::ShapeText("a'b"));
  // The field's own text is fully transparent, so that it does not show together with the overlay.
  EXPECT_EQ(field->Get<InputField>()->TextComponent()->GetColor().a, 0);

  // The copy of a label that catches the pointer leaves presses to the field.
  const Ref<Node> catching = Show(
      R"({"@extends": "Ui/input_field", "children": {"label": {"Text": {"catchesPointer": true}}},
          "UIPersianInputField": {}})");
  EXPECT_FALSE(catching->Get<UIPersianInputField>()->Overlay()->CatchesPointer());

  // This node has no input field, so the helper logs an error that names the node.
  Show(R"({"name": "plain", "LayoutRect": {}, "UIPersianInputField": {}})");
  EXPECT_EQ(Logged().back(), "Can't find objects in plain");
}

}  // namespace
}  // namespace Quorvel::Widgets

/*
 * Checks how rows, columns and grids place their children, and how a clipped scroll view leaves
 * out the layout of what is out of sight. Wrapping stands in for a label whose height depends on
 * its width, which makes the order of measuring matter. LayoutTest registers it for use in
 * templates and compares boxes with figures worked out by hand. ShownOnlyTest builds the same list
 * twice, with and without a clip, changes both alike and takes the unclipped one as the expected
 * result.
 */
#include "engine/canvas/layout.h"

#include <string>

#include "engine/assets/types.h"
#include "engine/canvas/clip.h"
#include "engine/canvas/scroll_view.h"
#include "support/ui_test.h"

namespace {

// Wraps like a label: so much on one line of 20 units, and more lines when it is narrower.
class Wrapping final : public UiComponent, public IPreferredSize {
 public:
  void Describe(Fields& fields) override { fields("length", length); }
  // The height is worked out from the rectangle's current width, so the width must be settled
  // before the vertical axis is asked for. A length of 700 in a width of 300 gives 3 lines, or 60
  // units.
  float PreferredSize(Axis axis) override {
    return axis == Axis::Horizontal ? length : 20 * std::ceil(length / GetRect().Width());
  }

  float length = 0;
};

class LayoutTest : public UiTest {
 protected:
  // Templates can name "Wrapping" only once it is registered, so this comes before any Show or
  // Spawn.
  LayoutTest() { Types::Register<Wrapping>(); }
};

TEST_F(LayoutTest, ARowGivesSizesContentAndSharesAndSkipsInactiveChildren) {
  // Padding leaves x from 10 to 610. "fixed" ends at 110, and spacing 10 plus margin 20 start the
  // label at 140. After it, 300 to 610 remains; less one gap that is 300, shared 1 to 2 as 100 and
  // 200. The free badge sits in the row's corner, outside the padding and the flow.
  Show(R"({"LayoutRect": {"anchor": "BottomLeft", "size": [620, 100]}, "Row": {"spacing": 10, "padding": 10},
    "children": {
      "fixed": {"LayoutRect": {"size": [100, 40]}},
      "hidden": {"active": false, "LayoutRect": {"size": 90}},
      "badge": {"LayoutRect": {"free": true, "anchor": "TopRight", "size": 10}},
      "label": {"Wrapping": {"length": 150}, "LayoutRect": {"margin": {"left": 20}}},
      "one": {},
      "two": {"LayoutRect": {"flex": 2}}}})");
  EXPECT_THAT(ScreenRectOf("fixed"), IsBox(10, 30, 110, 70));
  EXPECT_THAT(ScreenRectOf("label"), IsBox(140, 10, 290, 90));
  EXPECT_THAT(ScreenRectOf("one"), IsBox(300, 10, 400, 90));
  EXPECT_THAT(ScreenRectOf("two"), IsBox(410, 10, 610, 90));
  EXPECT_THAT(ScreenRectOf("badge"), IsBox(610, 90, 620, 100));

  Named("one")->SetActive(false);
  Named("two")->SetActive(false);
  RunFrames();
  // 100 + 10 + 20 + 150 = 280 of the 600 units are used; half of the spare 320 goes in front, so
  // the row starts at 10 + 160 = 170.
  EXPECT_THAT(ScreenRectOf("fixed"), IsBox(170, 30, 270, 70)) << "what is left gathers in the middle";

  Named("label")->Get<Wrapping>()->length = 2000;
  RunFrames();
  EXPECT_THAT(ScreenRectOf("label"), IsBox(140, 10, 610, 90)) << "a label gives way; a sized child does not";
}

TEST_F(LayoutTest, NestedLayoutsFitTheirContentInOnePass) {
  const Ref<Node> frame = Spawn(R"({"LayoutRect": {"anchor": "Top", "size": [340, 90], "fit": "Height"},
    "children": {"body": {"LayoutRect": {"margin": 20}, "Column": {"spacing": 10}, "children": {
      "message": {"Wrapping": {"length": 700}},
      "buttons": {"Row": {}, "children": {
        "ok": {"LayoutRect": {"size": [60, 50], "fit": "Width"}, "children": {
          "caption": {"LayoutRect": {"margin": 10}, "Wrapping": {"length": 80}}}}}}}}}})",
                                canvas);
  const Ref<LayoutRect> rect = frame->Get<LayoutRect>();
  // One call has to settle widths downwards and heights upwards. The body is 340 - 40 = 300 wide,
  // so the message takes 60. "ok" grows from 60 to 80 + 20 = 100 wide. The frame's height becomes
  // 60 + 10 + 50 + 40 = 160.
  rect->LayOutNow();
  EXPECT_THAT(rect->ScreenRect(), IsBox(190, 1120, 530, 1280));
  EXPECT_THAT(ScreenRectOf("message"), IsBox(210, 1200, 510, 1260));
  EXPECT_THAT(ScreenRectOf("ok"), IsBox(310, 1140, 410, 1190));

  int resized = 0;
  Named("message")->Get<LayoutRect>()->onResized.Subscribe([&] { ++resized; });
  RunFrames(3);
  EXPECT_EQ(resized, 0) << "a settled layout stands still";

  Named("buttons")->SetActive(false);
  // One line of 20 plus margins of 40 would need only 60, less than the authored 90.
  Named("message")->Get<Wrapping>()->length = 10;
  RunFrames();
  EXPECT_EQ(rect->Height(), 90) << "the authored size is the least";
}

TEST_F(LayoutTest, AGridFillsRowsFromTheTopAndGrowsWithItsClones) {
  const Ref<Node> grid = Show(R"({"LayoutRect": {"anchor": "TopLeft", "width": 350, "fit": "Height"},
    "Grid": {"cell": [100, 50], "spacing": 10, "centerLastRow": true}, "children": {"cell#": {"@repeat": 3}}})");
  // Three cells and two gaps take 320 of the 350 units, and a fourth would need 430. The 15 left
  // on each side put the third cell at 15 + 220 = 235.
  EXPECT_THAT(ScreenRectOf("cell2"), IsBox(235, 1230, 335, 1280));

  const Ref<LayoutRect> added = Clone(Named("cell0"), grid)->Get<LayoutRect>();
  RunFrames();
  // The clone is the fourth cell, alone in the second row, and centerLastRow puts it under the
  // middle column.
  EXPECT_THAT(added->ScreenRect(), IsBox(125, 1170, 225, 1220));
  EXPECT_EQ(added->AnchoredPosition(), Vec2(175, -85)) << "from the top left";
  EXPECT_EQ(grid->Get<LayoutRect>()->Height(), 110);
}

// A list of rows, a wrapped note, a grid of cells and a fitted row whose height comes from its words. Beside the view
// that clips, one that does not lays everything out, to hold the other against.
class ShownOnlyTest : public LayoutTest {
 protected:
  ShownOnlyTest() {
    // X and CLIP are filled in by make, which replaces just the first match of each, so neither
    // may occur earlier in the text.
    const std::string list = R"({"LayoutRect": {"anchor": "BottomLeft", "size": [300, 400], "offset": [X, 100]}, CLIP
      "ScrollView": {}, "children": {"content": {"LayoutRect": {"anchor": "Top", "fit": "Height"},
        "Column": {"spacing": 10, "padding": 5}, "children": {
          "row#": {"@repeat": 12, "LayoutRect": {"size": [280, 80]}, "Row": {"padding": 5, "spacing": 5}, "children": {
            "icon": {"LayoutRect": {"size": 40}}, "label": {"Wrapping": {"length": 100}}}},
          "note": {"Wrapping": {"length": 900}},
          "section": {"LayoutRect": {"fit": "Height"}, "Column": {}, "children": {
            "cells": {"LayoutRect": {"fit": "Height"}, "Grid": {"cell": [90, 60], "spacing": 5}, "children": {
              "cell#": {"@repeat": 60, "Row": {}, "children": {"dot": {"LayoutRect": {"size": 20}}, "bar": {}}}}}}},
          "tall": {"LayoutRect": {"width": 280, "fit": "Height"}, "Row": {"padding": 8}, "children": {
            "mark": {"LayoutRect": {"size": [40, 20]}}, "words": {"Wrapping": {"length": 1400}}}}}}}})";
    const auto make = [&](const char* x, const char* clip) {
      std::string json = list;
      json.replace(json.find('X'), 1, x);
      json.replace(json.find("CLIP"), 4, clip);
      return Spawn(json, canvas)->Get<ScrollView>();
    };
    clipped = make("0", R"("Clip": {},)");
    whole = make("400", "");
    RunFrames();
  }

  static Ref<LayoutRect> At(const Ref<ScrollView>& view, std::string_view name) {
    // Both lists use the same names, so the search has to start from one view's own content.
    return view->Content()->GetNode()->FindDescendant(name)->Get<LayoutRect>();
  }

  // Where an object lies within its view's content, as the layout left it.
  static Rect InContent(const LayoutRect& rect, const ScrollView& view) {
    // The box starts inside out, so the first corner included sets both its ends.
    Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
    // In the content's own coordinates, neither the scroll position nor the 400 units between the
    // two views makes a difference.
    for (const Vec3& corner : rect.WorldCorners()) box.Include(Vec2(view.Content()->GetNode()->ToLocal(corner)));
    return box;
  }

  // Every object that the clipped view laid out stands where the whole one has it; those it passed over lie out of
  // sight, and so do all the rows and cells that it did not lay out.
  void ExpectShownLaidOutAsTheWhole() {
    // Objects passed over still count towards the content's height; otherwise the scroll range
    // would change with what is in sight.
    EXPECT_EQ(clipped->Content()->Size(), whole->Content()->Size());
    const Rect view = clipped->Viewport()->ScreenRect();
    int laidOut = 0;
    int passedOver = 0;
    const auto compare = [&](auto& self, const Node& mine, const Node& theirs) -> void {
      const Ref<LayoutRect> rect = mine.Get<LayoutRect>();
      // The walk stops here because the children of an object passed over have not been laid out
      // either.
      if (rect->PassedOver()) {
        ++passedOver;
        EXPECT_FALSE(rect->ScreenRect().Overlaps(view)) << mine.Name() << " shows but was passed over";
        return;
      }
      ++laidOut;
      const Rect want = InContent(*theirs.Get<LayoutRect>(), *whole);
      EXPECT_THAT(InContent(*rect, *clipped), IsBox(want.min.x, want.min.y, want.max.x, want.max.y)) << mine.Name();
      // Both trees come from the same template, so children with the same index belong together.
      for (int i = 0; i < mine.ChildCount(); ++i) self(self, *mine.Children()[i], *theirs.Children()[i]);
    };
    compare(compare, *clipped->Content()->GetNode(), *whole->Content()->GetNode());
    // Without these two bounds the comparison would also hold for a view that passed nothing over.
    EXPECT_GT(passedOver, 0);
    EXPECT_LT(laidOut, 111) << "of 222 objects";
  }

  Ref<ScrollView> clipped;
  Ref<ScrollView> whole;
};

TEST_F(ShownOnlyTest, RowsOutOfSightWaitAndAreLaidOutInTheFrameTheyShow) {
  ExpectShownLaidOutAsTheWhole();
  // Row 11 starts 5 + 11 * 90 = 995 units below the top, and the view shows 400.
  EXPECT_TRUE(At(clipped, "row11")->PassedOver());
  EXPECT_FALSE(At(whole, "row11")->PassedOver());

  for (const float to : {0.5f, 0.0f, 0.8f}) {
    for (const Ref<ScrollView>& view : {clipped, whole}) {
      // low is the negative of the scroll range. For to = 1 the position is 0 and the top shows;
      // for 0 the content is raised by the whole range and its end shows.
      const float low = view->Viewport()->Height() - view->Content()->Height();
      view->Content()->SetAnchoredPosition({0, -low * (1 - to)});
    }
    RunFrames();
    SCOPED_TRACE(to);
    ExpectShownLaidOutAsTheWhole();
  }

  // Out of sight, the words grow, and then the mark beside them widens.
  ASSERT_TRUE(At(clipped, "tall")->PassedOver());
  // More words make "tall" higher, and a wider mark leaves them less width and so more lines. The
  // content's height must follow although the row stays unseen.
  At(clipped, "words")->GetNode()->Get<Wrapping>()->length = 3000;
  At(whole, "words")->GetNode()->Get<Wrapping>()->length = 3000;
  RunFrames();
  ExpectShownLaidOutAsTheWhole();
  At(clipped, "mark")->SetWidth(100);
  At(whole, "mark")->SetWidth(100);
  RunFrames();
  ExpectShownLaidOutAsTheWhole();
}

TEST_F(ShownOnlyTest, AnObjectOutOfSightIsLaidOutForWhoAsksAndTheViewRevealsIt) {
  const Ref<LayoutRect> dot = At(clipped, "cell50")->GetNode()->FindDescendant("dot")->Get<LayoutRect>();
  EXPECT_TRUE(At(clipped, "cell50")->PassedOver());
  // Asking for a nested object must settle the cell around it too, or the dot's place within the
  // content would be wrong.
  dot->LayOutNow();
  const Rect want = InContent(*At(whole, "cell50")->GetNode()->FindDescendant("dot")->Get<LayoutRect>(), *whole);
  EXPECT_THAT(InContent(*dot, *clipped), IsBox(want.min.x, want.min.y, want.max.x, want.max.y));

  clipped->Reveal(*At(clipped, "row9"));
  // No frame has run since Reveal, so Reveal itself must have laid the row out.
  EXPECT_FALSE(At(clipped, "row9")->PassedOver()) << "laid out before the frame's layout";
  whole->Content()->SetAnchoredPosition(clipped->Content()->AnchoredPosition());
  RunFrames();
  ExpectShownLaidOutAsTheWhole();
}

TEST_F(ShownOnlyTest, WithoutAClipOrAnEnabledViewEverythingIsLaidOut) {
  clipped->GetNode()->Get<Clip>()->SetEnabled(false);
  RunFrames();
  EXPECT_FALSE(At(clipped, "row11")->PassedOver());
  EXPECT_FALSE(At(clipped, "cell59")->PassedOver());

  // The clip is switched on again so that the disabled view is the only reason left to lay
  // everything out.
  clipped->GetNode()->Get<Clip>()->SetEnabled(true);
  clipped->SetEnabled(false);
  RunFrames();
  EXPECT_FALSE(At(clipped, "cell59")->PassedOver());
}

}  // namespace

#include "engine/canvas/layout.h"

#include "engine/assets/types.h"
#include "support/ui_test.h"

namespace {

// Wraps like a label: so much on one line of 20 units, and more lines when it is narrower.
class Wrapping final : public UiComponent, public IPreferredSize {
 public:
  void Describe(Fields& fields) override { fields("length", length); }
  float PreferredSize(Axis axis) override {
    return axis == Axis::Horizontal ? length : 20 * std::ceil(length / GetRect().Width());
  }

  float length = 0;
};

class LayoutTest : public UiTest {
 protected:
  LayoutTest() { Types::Register<Wrapping>(); }
};

TEST_F(LayoutTest, ARowGivesSizesContentAndSharesAndSkipsInactiveChildren) {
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
  rect->LayOutNow();
  EXPECT_THAT(rect->ScreenRect(), IsBox(190, 1120, 530, 1280));
  EXPECT_THAT(ScreenRectOf("message"), IsBox(210, 1200, 510, 1260));
  EXPECT_THAT(ScreenRectOf("ok"), IsBox(310, 1140, 410, 1190));

  int resized = 0;
  Named("message")->Get<LayoutRect>()->onResized.Subscribe([&] { ++resized; });
  RunFrames(3);
  EXPECT_EQ(resized, 0) << "a settled layout stands still";

  Named("buttons")->SetActive(false);
  Named("message")->Get<Wrapping>()->length = 10;
  RunFrames();
  EXPECT_EQ(rect->Height(), 90) << "the authored size is the least";
}

TEST_F(LayoutTest, AGridFillsRowsFromTheTopAndGrowsWithItsClones) {
  const Ref<Node> grid = Show(R"({"LayoutRect": {"anchor": "TopLeft", "width": 350, "fit": "Height"},
    "Grid": {"cell": [100, 50], "spacing": 10, "centerLastRow": true}, "children": {"cell#": {"@repeat": 3}}})");
  EXPECT_THAT(ScreenRectOf("cell2"), IsBox(235, 1230, 335, 1280));

  const Ref<LayoutRect> added = Clone(Named("cell0"), grid)->Get<LayoutRect>();
  RunFrames();
  EXPECT_THAT(added->ScreenRect(), IsBox(125, 1170, 225, 1220));
  EXPECT_EQ(added->AnchoredPosition(), Vec2(175, -85)) << "from the top left";
  EXPECT_EQ(grid->Get<LayoutRect>()->Height(), 110);
}

}  // namespace

/*
 * Drives a scroll view of twenty buttons with simulated presses, moves and wheel turns, and checks
 * where the content comes to rest. The tests read one number, the upward shift of the content: 0
 * shows the first row, and rows of 2000 in a view of 500 leave 1500 as the far end. Screen y grows
 * upward, so a drag upward scrolls towards the later rows. The tests that press run frames first,
 * so that the layout is in place under the finger.
 */
#include "engine/canvas/scroll_view.h"

#include <fmt/format.h>

#include "engine/canvas/button.h"
#include "engine/canvas/input.h"
#include "engine/canvas/reach.h"
#include "support/ui_test.h"

namespace {

// Twenty rows of 100 in a view that runs from y = 0 to 500.
class ScrollViewTest : public UiTest {
 protected:
  ScrollViewTest() {
    // The # in the repeated name gives way to the index, which is how the tests find row0 to
    // row19.
    view = Spawn(R"({"LayoutRect": {"anchor": "Bottom", "height": 500}, "Clip": {}, "ScrollView": {}, "children": {
      "content": {"LayoutRect": {"anchor": "Top", "fit": "Height"}, "Column": {}, "children": {
        "row#": {"@repeat": 20, "LayoutRect": {"height": 100}, "Button": {}}}},
      "handle": {"LayoutRect": {"anchor": "Right", "width": 8}}}})",
                 canvas)
               ->Get<ScrollView>();
    for (const Ref<Button>& row : canvas->GetAllInChildren<Button>()) row->onClick.Subscribe([this] { ++clicks; });
  }

  float Scrolled() const { return view->Content()->AnchoredPosition().y; }

  Ref<ScrollView> view;
  int clicks = 0;
};

TEST_F(ScrollViewTest, ADragBegunOnAButtonScrollsAndDoesNotClick) {
  RunFrames();
  // Row 3 lies here, from y = 100 to 200. Moving 3 across and 5 up still counts as a tap.
  Press({300, 150});
  Move({303, 155});
  Release();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Scrolled(), 0);

  Press({300, 150});
  Move({300, 350}, 10);
  // Once the drag scrolls, the button has lost its press, so the release cannot click it.
  EXPECT_FALSE(Named("row3")->Get<Button>()->IsPressed());
  RunSeconds(0.5);
  Release();
  RunSeconds(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(Scrolled(), 200, 0.01f) << "a finger that rested leaves no speed";
}

TEST_F(ScrollViewTest, AFlingCoastsWhileTheGameIsPausedAndATouchStopsIt) {
  Time::SetScale(0);
  RunFrames();
  Press({300, 100});
  Move({300, 300}, 10);
  Release();
  EXPECT_NEAR(view->Velocity().y, 1150, 100);
  RunFrames(10);
  EXPECT_GT(Scrolled(), 350);
  Press({300, 100});
  // Read after the press, which must itself have ended the coasting.
  const float stoppedAt = Scrolled();
  RunFrames(10);
  EXPECT_EQ(Scrolled(), stoppedAt);
}

TEST_F(ScrollViewTest, ItSpringsBackFromBothEnds) {
  RunFrames();
  Press({300, 400});
  Move({300, 100}, 5);
  // The finger pulled 300 past the top, but the content follows by less than 200 of it.
  EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
  Release();
  RunSeconds(1.5);
  EXPECT_EQ(Scrolled(), 0);

  view->SetVelocity({0, 9000});
  RunSeconds(2);
  EXPECT_EQ(Scrolled(), 1500);
  EXPECT_EQ(view->Velocity(), Vec2(0));
}

TEST_F(ScrollViewTest, ThePositionCanBeSetBeforeTheFirstFrameAndTheWheelStopsAtTheEnd) {
  // 1 is the top and 0 the end, so 0.25 gives 0.75 * 1500 = 1125. The view then shows 1125 to
  // 1625: row 12, at 1200 to 1300, can be tapped and row 0 cannot.
  view->SetNormalizedPosition(0.25f);
  RunFrames();
  EXPECT_EQ(Scrolled(), 1125);
  EXPECT_FALSE(Reach::TapPoint(*Named("row0")));
  EXPECT_TRUE(Reach::TapPoint(*Named("row12")));

  Move({300, 200});
  Input::Wheel({0, -10});
  RunFrames();
  EXPECT_EQ(view->NormalizedPosition(), 0);
  // The handle takes the share of the track that the view takes of the content: 500 * 500 / 2000 =
  // 125.
  EXPECT_THAT(ScreenRectOf("handle"), IsBox(712, 0, 720, 125));
}

TEST_F(ScrollViewTest, RevealMovesTheLeastThatShowsARowAndStopsADrag) {
  RunFrames();
  // Row n covers n * 100 to n * 100 + 100. Row 7 ends at 800, so the least shift is 800 - 500 =
  // 300; coming back from 1500, row 10 needs its top edge, 1000.
  const auto reveal = [&](int row) {
    view->Reveal(*Named(fmt::format("row{}", row))->Get<LayoutRect>());
    RunFrames();
    return Scrolled();
  };
  EXPECT_EQ(reveal(2), 0) << "in view already";
  EXPECT_EQ(reveal(7), 300) << "at the foot of the view";
  EXPECT_EQ(reveal(19), 1500);
  EXPECT_EQ(reveal(16), 1500);
  EXPECT_EQ(reveal(10), 1000) << "at the top of the view";

  Press({300, 100});
  Move({300, 300}, 5);
  EXPECT_EQ(reveal(0), 0);
  Move({300, 400}, 5);
  Release();
  RunSeconds(1);
  EXPECT_EQ(Scrolled(), 0) << "the rest of the drag and its fling are lost";
}

TEST_F(ScrollViewTest, ContentThatFitsRestsAtTheTopWithoutAHandle) {
  view->SetNormalizedPosition(0);
  // Two rows stay, 200 high in a view of 500, so there is nothing to scroll.
  for (int row = 2; row < 20; ++row) view->Content()->GetNode()->Child(row)->SetActive(false);
  RunSeconds(1.5);
  EXPECT_THAT(ScreenRectOf("row0"), IsBox(0, 400, 720, 500));
  EXPECT_FALSE(Named("handle")->ActiveSelf());
}

TEST_F(ScrollViewTest, ASidewaysListInsideLeavesUprightDragsToIt) {
  const Ref<ScrollView> strip = Spawn(R"({"ScrollView": {"direction": "Horizontal"}, "children": {
    "content": {"LayoutRect": {"anchor": "Left", "width": 3000}}}})",
                                      Named("row3"))
                                    ->Get<ScrollView>();
  RunFrames();
  Press({500, 150});
  Move({300, 160});
  EXPECT_EQ(strip->Content()->AnchoredPosition(), Vec2(-200, 0));
  // The same spot, now 10 across and 100 up: the strip lets go and the outer view takes the whole
  // 100.
  Press({500, 150});
  Move({490, 250});
  EXPECT_EQ(Scrolled(), 100);
}

}  // namespace

/*
 * Checks how a LayoutRect turns its anchor, size, margin and area into a box, and how that box
 * follows changes of parent, window and camera. Templates written as JSON are placed under a
 * canvas of 720 by 1280 units, and the tests compare the resulting screen boxes, whose y grows
 * upwards. Later tests move or resize rectangles in code and expect position, anchored position
 * and corners to stay in step.
 */
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "support/ui_test.h"

namespace {

class LayoutRectTest : public UiTest {
 protected:
  Ref<LayoutRect> RectOf(std::string_view name) const { return Named(name)->Get<LayoutRect>(); }
};

TEST_F(LayoutRectTest, AnAxisWithASizeIsPinnedAndOneWithoutStretches) {
  // Four margins are left, bottom, right, top; two are horizontal, vertical. In the third case the
  // centre (360, 640) moves by the offset to (370, 600), and half of 200 by 100 on each side gives
  // the box. In the last, the area spans x 360 to 720 and y 0 to 320: the width of 100 is centred
  // at 540, and the height, having no size, fills the area.
  const std::pair<const char*, Rect> cases[] = {
      {R"({})", {{0, 0}, {720, 1280}}},
      {R"({"margin": [10, 20, 30, 40]})", {{10, 20}, {690, 1240}}},
      {R"({"size": [200, 100], "offset": [10, -40]})", {{270, 550}, {470, 650}}},
      {R"({"anchor": "Top", "height": 100, "margin": [16, 8]})", {{16, 1172}, {704, 1272}}},
      {R"({"anchor": "BottomRight", "size": 72, "margin": 20})", {{628, 20}, {700, 92}}},
      {R"({"anchor": "BottomRight", "size": 72, "margin": 20, "pivot": 0.5})", {{628, 20}, {700, 92}}},
      {R"({"anchor": "Left", "size": [50, 60], "width": 100, "margin": {"left": 5}})", {{5, 610}, {105, 670}}},
      {R"({"area": [0.5, 0, 1, 0.25], "width": 100})", {{490, 0}, {590, 320}}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    WriteAsset(fmt::format("case{}.json", i), fmt::format(R"({{"LayoutRect": {}}})", cases[i].first));
  }
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& [json, box] = cases[i];
    const Ref<LayoutRect> rect = Clone(Assets::LoadTemplate<LayoutRect>(fmt::format("case{}", i)), canvas);
    EXPECT_THAT(rect->ScreenRect(), IsBox(box.min.x, box.min.y, box.max.x, box.max.y)) << json;
  }
}

// An authored position without any interface component keeps "prop" a scene object, even inside
// the canvas. An object that merely has a canvas below it gets no rectangle either.
TEST_F(LayoutRectTest, ObjectsOfAUiTreeGetAFillingRectangleAndSceneObjectsNone) {
  const Ref<Node> page = Show(R"({"children": {"group": {"children": {"picture": {"Image": {}}, "marker": {}}},
                                               "prop": {"position": [3, 4]}}})");
  for (const char* name : {"group", "picture", "marker"}) EXPECT_THAT(ScreenRectOf(name), IsBox(0, 0, 720, 1280));
  EXPECT_FALSE(page->Find("prop")->Get<LayoutRect>());
  EXPECT_FALSE(Spawn(R"({"children": {"hud": {"Canvas": {"mode": "World"}}}})")->Get<LayoutRect>());
}

TEST_F(LayoutRectTest, TheCheckRefusesAPositionThatARectangleWouldOverrule) {
  WriteAsset("page.json", R"({"children": {"picture": {"position": [5, 0], "Image": {}}}})");
  const std::vector<Problem> problems = Assets::CheckAll();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_THAT(problems[0].ToString(), testing::HasSubstr("children/picture"));
}

// The panel covers (160, 440) to (560, 840), so the dot's anchor is at (560, 840) and an anchored
// position of (-10, -30) lands on (550, 810). Written the other way, (500, 700) reads back as
// (-60, -140).
TEST_F(LayoutRectTest, PositionAndRectangleAgreeWhicheverIsWritten) {
  Show(R"({"children": {"panel": {"LayoutRect": {"size": 400}, "children": {
    "dot": {"LayoutRect": {"anchor": "TopRight", "size": 20}}}}}})");
  const Ref<LayoutRect> dot = RectOf("dot");

  dot->SetAnchoredPosition({-10, -30});
  EXPECT_EQ(Vec2(dot->Position()), Vec2(550, 810));

  dot->SetPosition(Vec2(500, 700));
  EXPECT_EQ(dot->AnchoredPosition(), Vec2(-60, -140));

  // Widening the panel to 600 moves its right edge from 560 to 660, and the dot moves along by
  // 100.
  RectOf("panel")->SetSize({600, 400});
  EXPECT_EQ(Vec2(dot->Position()), Vec2(600, 700)) << "it stays with its anchor, at the distance it was moved to";
  // With no pivot given, the dot's pivot follows its TopRight anchor, so its lower left corner
  // lies 20 below and left of its position.
  EXPECT_EQ(Vec2(dot->WorldCorners()[0]), Vec2(580, 680));

  dot->SetPosition(Vec2(300, 300));
  EXPECT_EQ(Clone(dot, Named("panel"))->ScreenRect(), dot->ScreenRect());
}

TEST_F(LayoutRectTest, ANewParentKeepsTheLayoutOrTheWorldPlace) {
  Show(R"({"children": {"panel": {"LayoutRect": {"size": 400}, "children": {
    "local": {"LayoutRect": {"anchor": "TopRight", "size": 20}},
    "world": {"LayoutRect": {"anchor": "TopRight", "size": 20}}}}}})");
  Named("local")->SetParent(canvas);
  // Keeping the world place rewrites the anchored position against the new corner: 560 - 720 =
  // -160 and 840 - 1280 = -440.
  Named("world")->SetParent(canvas, Keep::World);
  EXPECT_THAT(ScreenRectOf("local"), IsBox(700, 1260, 720, 1280));
  EXPECT_THAT(ScreenRectOf("world"), IsBox(540, 820, 560, 840));
  EXPECT_EQ(RectOf("world")->AnchoredPosition(), Vec2(-160, -440));
}

TEST_F(LayoutRectTest, OffsetsMoveOneEdgeAndResizingIsReportedDownTheTree) {
  Show(R"({"children": {"panel": {"LayoutRect": {"pivot": [0.2, 1]}, "children": {"inner": {}}}}})");
  int resized = 0;
  RectOf("inner")->onResized.Subscribe([&] { ++resized; });
  RectOf("panel")->SetOffsetMin({20, 100});
  // Writing back the same position must not count as a resize, so the counter stays at the one
  // that SetOffsetMin caused.
  RectOf("panel")->SetAnchoredPosition(RectOf("panel")->AnchoredPosition());
  EXPECT_THAT(ScreenRectOf("inner"), IsBox(20, 100, 720, 1280));
  EXPECT_EQ(resized, 1);
}

TEST_F(LayoutRectTest, TheReferenceSizeFitsOnEveryScreen) {
  const Ref<LayoutRect> page = Show(R"({"Image": {}})")->Get<LayoutRect>();
  // The scale is the smaller of width / 720 and height / 1280, and the other axis gains units. For
  // 1440 by 1920 that is min(2, 1.5) = 1.5, which gives 960 by 1280 units.
  for (const auto& [window, units] :
       {std::pair{Vec2(540, 960), Vec2(720, 1280)}, std::pair{Vec2(1440, 1920), Vec2(960, 1280)},
        std::pair{Vec2(360, 840), Vec2(720, 1680)}}) {
    Display::SetWindowSize(static_cast<int>(window.x), static_cast<int>(window.y));
    RunFrames();
    EXPECT_EQ(page->Size(), units);
    EXPECT_THAT(page->ScreenRect(), IsBox(0, 0, window.x, window.y));
    // Local coordinates start at the page's centre, so the window's top right corner is half the
    // size away.
    EXPECT_LT(glm::distance(page->ScreenToLocal(window), units / 2.0f), 0.01f);
  }
}

TEST_F(LayoutRectTest, AWorldCanvasIsSeenThroughTheCamera) {
  Spawn(R"({"position": [100, 0], "Camera": {"size": 10}})");
  const Ref<Node> sign =
      Spawn(R"({"position": [101, 2], "scale": 0.01, "Canvas": {"mode": "World"}, "LayoutRect": {"size": 100}})");
  // Camera size 10 is half the visible height, so a unit takes 1280 / 20 = 64 pixels. The sign is
  // 100 * 0.01 = 1 unit wide and centred at (360 + 64, 640 + 128).
  EXPECT_THAT(sign->Get<LayoutRect>()->ScreenRect(), IsBox(392, 736, 456, 800));
}

}  // namespace

/*
 * Shows small canvases and compares the colours at chosen screen points with those expected from
 * order, alpha, clipping, scaling and fills. A sample graphic counts how often its quads are
 * rebuilt. The last two tests follow the raster counters and the dry frames: what a cover hides is
 * made ahead, so that uncovering it costs the frame nothing.
 */
#include "engine/assets/types.h"
#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "support/ui_test.h"

namespace {

class Spark final : public QuadGraphic {
 public:
  int builds = 0;

 private:
  void BuildPieces(std::vector<Piece>& list) override {
    ++builds;
    // Turned by 90 degrees, the 80 by 10 bar stands upright, 100 to the right of the centre.
    list.push_back({.center = {100, 0}, .halfSize = {40, 5}, .angle = 90, .color = {0, 1, 0, 1}});
  }
};

class GraphicTest : public UiTest {
 protected:
  GraphicTest() {
    Types::Register<Spark>();
    // Red on the left and blue on the right, twice as wide as high, so that a stretched, cropped
    // or cut drawing shows in the probes.
    WriteAsset("halves.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">
      <rect width="20" height="20" fill="#f00"/><rect x="20" width="20" height="20" fill="#00f"/></svg>)");
  }

  // Screen points with the colours that are to be there.
  static void ExpectColors(std::initializer_list<std::pair<Vec2, const char*>> probes) {
    const Bitmap shot = Graphics::Capture();
    for (const auto& [point, hex] : probes) {
      // Probes count y from the bottom of the screen, the bitmap's rows from the top.
      const Pixel got = shot.At(static_cast<int>(point.x), shot.height - 1 - static_cast<int>(point.y));
      const Color off = got.ToColor() - Color::Parse(hex).value();
      // Allows for rounding in blending; alpha is not compared.
      EXPECT_LT(glm::length(Vec3(off.r, off.g, off.b)), 0.03f) << hex << " at " << point.x << ", " << point.y;
    }
  }
};

TEST_F(GraphicTest, OrderGroupAlphaAndClipsShapeThePicture) {
  Show(R"({"Image": {"color": "#000"}, "children": {
    "faded": {"LayoutRect": {"anchor": "Top", "height": 100}, "CanvasGroup": {"alpha": 0.5}, "children": {
      "twice": {"CanvasGroup": {"alpha": 0.5}, "Image": {}}}},
    "window": {"LayoutRect": {"size": 100}, "Clip": {}, "children": {
      "large": {"LayoutRect": {"size": 400}, "Image": {"color": "#f00"}}}},
    "later": {"LayoutRect": {"anchor": "Right", "size": [360, 20]}, "Image": {"color": "#00f"}}}})");
  // Nested group alphas multiply: 0.5 × 0.5 of white over black is #404040. The clip leaves x from
  // 310 to 410 of the large red square, and the blue bar, a later sibling, lies over it from 360
  // on.
  ExpectColors({{{100, 1250}, "#404040"},
                {{320, 640}, "#f00"},
                {{300, 640}, "#000"},
                {{400, 640}, "#00f"},
                {{700, 640}, "#00f"}});
}

TEST_F(GraphicTest, DrawingsKeepTheirShapeAndFillsShowAPart) {
  Show(R"({"Image": {"color": "#000"}, "children": {
    "contained": {"LayoutRect": {"anchor": "BottomLeft", "size": 200}, "Image": {"sprite": "halves"}},
    "covering": {"LayoutRect": {"anchor": "Bottom", "size": 200}, "Image": {"sprite": "halves", "scaling": "Cover"}},
    "bar": {"LayoutRect": {"anchor": "Left", "size": [200, 100]}, "Image": {"sprite": "halves", "fillAmount": 0.6}},
    "dial": {"LayoutRect": {"anchor": "TopLeft", "size": 200}, "Image": {"fill": "Clockwise", "fillAmount": 0.3}}}})");
  // Fitted whole into 200 by 200, the drawing is 200 by 100 and leaves 50 empty above and below.
  ExpectColors({{{50, 100}, "#f00"}, {{150, 100}, "#00f"}, {{50, 20}, "#000"}});
  // To cover its square the drawing grows to 400 by 200, and what sticks out at the sides is cut
  // off.
  ExpectColors({{{270, 190}, "#f00"}, {{450, 10}, "#00f"}, {{250, 100}, "#000"}});
  // A fill of 0.6 cuts the bar at 120 and does not squeeze it: blue still begins at 100.
  ExpectColors({{{90, 640}, "#f00"}, {{110, 640}, "#00f"}, {{130, 640}, "#000"}});
  // 0.3 of a turn is 108 degrees clockwise from the top. The point at about 96 degrees is filled,
  // the one at about 144 is not.
  ExpectColors({{{190, 1270}, "#fff"}, {{190, 1170}, "#fff"}, {{150, 1110}, "#000"}, {{90, 1270}, "#000"}});
}

TEST_F(GraphicTest, OwnQuadsAreBuiltOnceAFrameWithoutDrawing) {
  const Ref<Spark> spark = Show(R"({"Image": {"color": "#000"}, "Spark": {}})")->Get<Spark>();
  spark->MarkDirty();
  spark->MarkDirty();
  RunFrames(3);
  // One build on showing and one for both marks together; frames without a mark add none.
  EXPECT_EQ(spark->builds, 2);
  // The first point lies in the upright bar, the second only where it would reach unturned.
  ExpectColors({{{460, 675}, "#0f0"}, {{490, 640}, "#000"}});
  EXPECT_EQ(spark->builds, 2);
}

TEST_F(GraphicTest, WhatAnOpaqueCoverHidesIsMadeReadyAndShowsAtOnceWhenUncovered) {
  Show(R"({"Image": {"color": "#000"}, "children": {
    "under": {"LayoutRect": {"anchor": "BottomLeft", "size": [200, 100]}, "Image": {"sprite": "halves"}},
    "glass": {"CanvasGroup": {"alpha": 0.5}, "Image": {"color": "#fff", "opaque": true}},
    "cover": {"Image": {"color": "#0f0", "opaque": true}}}})");
  const int made = Sprite::Rasters().made;
  ExpectColors({{{50, 50}, "#0f0"}, {{150, 50}, "#0f0"}});
  TakeRastersMadeAhead();
  EXPECT_EQ(Sprite::Rasters().made, made + 1);  // the drawing under it, made ahead at its size

  Named("cover")->SetActive(false);  // a cover that fades does not hide
  // The half-transparent white glass is marked opaque too, yet what is under it shows: its group's
  // alpha keeps it from hiding anything.
  ExpectColors({{{50, 50}, "#ff8080"}, {{150, 50}, "#8080ff"}, {{250, 50}, "#808080"}});
  Named("glass")->SetActive(false);
  ExpectColors({{{50, 50}, "#f00"}, {{150, 50}, "#00f"}});
  // Uncovering used the raster made ahead and needed no second one.
  EXPECT_EQ(Sprite::Rasters().made, made + 1);
}

// The cameras' picture is made ahead while a cover hides it. When the cover goes before that is done, the frames keep
// the cover on screen until it is ready, and the first that shows it makes nothing itself.
TEST_F(GraphicTest, ACoverThatGoesStaysOnScreenUntilWhatItHidIsReady) {
  std::string rings;
  for (int ring = 1; ring < 8; ++ring) {
    // Up to seven rings, each in its own colour: ring × 500 as three hex digits, from 1f4 to dac.
    rings += fmt::format(R"(<circle cx="32" cy="32" r="{}" fill="none" stroke="#{:03x}" stroke-width="0.2"/>)",
                         ring * 4, ring * 500);
  }
  WriteAsset("field.svg",
             fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">{}</svg>)", rings));
  Node::Create("camera")->Add<Camera>()->SetSize(10);
  Spawn(R"({"SpriteRenderer": {"sprite": "field", "height": 20}})");  // 1,280 pixels high
  const Ref<Node> cover = Show(R"({"Image": {"color": "#0f0", "opaque": true}})");
  // Draws with the cover still on, which sets off the making of the hidden picture.
  Graphics::DrawFrameDry();
  // Still being made, unless a thread made it so soon that the frame took it in: then no frame need wait for it.
  const bool beingMade = Sprite::RasterisingHidden();

  cover->SetActive(false);
  RunFrames();
  Graphics::DrawFrameDry();
  EXPECT_EQ(Graphics::LastFrame().held, beingMade);
  if (beingMade) {
    // While the cover is held, nothing of the world is drawn.
    EXPECT_EQ(Graphics::LastFrame().renderers, 0);
    // Takes in the finished rasters, so that the next frame can let the cover go.
    TakeRastersMadeAhead();
    RunFrames();
    Graphics::DrawFrameDry();
    EXPECT_FALSE(Graphics::LastFrame().held);
  }
  EXPECT_GT(Graphics::LastFrame().renderers, 0);
  // The first frame that shows the picture found its raster ready.
  EXPECT_EQ(Graphics::LastFrame().rasterised, 0);
  EXPECT_FALSE(Sprite::RasterisingHidden());
}

}  // namespace

/*
 * Draws text off screen and judges the captured pixels, the glyph cache's counters and the
 * allocations made. Pure white, red and cyan stand for faces, outlines and tagged letters, and
 * Patch counts just the pixels of exactly one of them, so blended edge pixels drop out. Sizes are
 * expected in canvas units times the window width over 720.
 */
#include "engine/canvas/text.h"
#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/world_text.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace {

constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kCyan{0, 255, 255, 255};

// The pixels of exactly one colour.
struct Patch {
  Patch(const Bitmap& picture, Pixel color) {
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        if (picture.At(x, y) != color) continue;
        ++count;
        // The far corner is exclusive: a single pixel at (3, 5) gives the box from (3, 5) to (4,
        // 6).
        box = {glm::min(box.min, Vec2(x, y)), glm::max(box.max, Vec2(x + 1, y + 1))};
      }
    }
  }

  int count = 0;
  // Starts inside out, so that the first match sets both corners; with no match it stays so and
  // count is 0.
  Rect box{Vec2(1e9), Vec2(-1e9)};
};

class TextDrawingTest : public EngineTest {
 protected:
  // Takes the Text component's fields as a JSON object. The braces added behind it close the
  // label, the children and the canvas node.
  Ref<Text> Show(const std::string& fields) {
    const Ref<Node> canvas = Spawn(R"({"Canvas": {}, "children": {"label": {"Text": )" + fields + "}}}");
    RunFrames();
    return canvas->GetInChildren<Text>();
  }
};

TEST_F(TextDrawingTest, CentresCapitalsAndDrawsThemSharpAtEveryResolution) {
  const Ref<Text> text = Show(R"({"text": "HIH", "size": 80})");
  const float width = text->PreferredWidth();
  for (const int windowWidth : {540, 1080}) {
    Display::SetWindowSize(windowWidth, windowWidth * 16 / 9);
    RunFrames(2);
    const Bitmap picture = Graphics::Capture();
    const Rect box = Patch(picture, kWhite).box;
    EXPECT_NEAR(box.Center().x, Display::Size().x / 2, 2);
    EXPECT_NEAR(box.Center().y, Display::Size().y / 2, 1);
    // Capitals are 0.66 of the size: 39.6 pixels high in the 540 window, 79.2 in the 1080 one.
    EXPECT_NEAR(box.Height(), 80 * 0.66 * windowWidth / 720, 2);
    // Two pixels in from the left edge lies within the first H's stem. As box.max is exclusive,
    // its row is the first below the letters and must already be plain background.
    const int stem = static_cast<int>(box.min.x) + 2;
    EXPECT_EQ(picture.At(stem, static_cast<int>(box.max.y)), picture.At(0, 0)) << "the baseline is a hard edge";
    EXPECT_EQ(text->PreferredWidth(), width);
  }
}

TEST_F(TextDrawingTest, OutlinesLieUnderAllFacesAndTagsColorOnlyFaces) {
  const Ref<Text> text = Show(R"({"text": "HH<color=cyan>H</color>", "size": 80, "outlineColor": "#f00"})");
  const Bitmap bare = Graphics::Capture();
  text->Style().outline = 0.25f;
  text->Style().drop = 0.1f;
  const Bitmap outlined = Graphics::Capture();

  const Patch faces(outlined, kWhite);
  // Not one white pixel may be lost, or some letter's outline was drawn over its neighbour's face.
  EXPECT_EQ(faces.count, Patch(bare, kWhite).count);
  EXPECT_NEAR(Patch(outlined, kCyan).count, faces.count / 2, faces.count / 10);
  const Rect ink = Patch(outlined, kRed).box;
  // At 540 / 720 the size of 80 is 60 pixels. The outline reaches 0.25 * 60 = 15 on top, and below
  // the drop adds 0.1 * 60 = 6, making 21.
  EXPECT_NEAR(faces.box.min.y - ink.min.y, 15, 1);
  EXPECT_NEAR(ink.max.y - faces.box.max.y, 21, 1);
}

TEST_F(TextDrawingTest, AnAnimatedScaleReusesGlyphsAndEndsSharp) {
  const Ref<Text> text = Show(R"({"text": "H", "size": 80})");
  const auto drawAt = [&](float scale) {
    text->GetNode()->SetLocalScale(scale);
    RunFrames();
    Graphics::DrawFrameDry();
  };
  drawAt(1);
  // Over ninety different scales may share a handful of rasterised sizes while the label moves.
  for (float scale = 0; scale < 1.2f; scale += 0.013f) drawAt(scale);
  EXPECT_LE(GlyphCache::RasterisedSoFar(), 5u);

  drawAt(1.5f);
  const size_t whileMoving = GlyphCache::RasterisedSoFar();
  // Once the scale holds still, the glyph is rasterised one more time for its exact size, and then
  // no more.
  for (int frame = 0; frame < 3; ++frame) drawAt(1.5f);
  EXPECT_EQ(GlyphCache::RasterisedSoFar(), whileMoving + 1);
}

TEST_F(TextDrawingTest, ALabelFollowsItsRectangle) {
  const Ref<Text> text = Show(R"({"text": "one two", "size": 40})");
  text->GetRect().SetSize({text->PreferredWidth(), 40});
  EXPECT_FALSE(text->Overflows());
  // One unit less wraps the text onto a second line, which needs 40 + 48 = 88 units of height
  // where there are 40.
  text->GetRect().SetWidth(text->PreferredWidth() - 1);
  EXPECT_TRUE(text->Overflows());
  EXPECT_FLOAT_EQ(text->PreferredHeight(), 88);
}

TEST_F(TextDrawingTest, HundredsOfNumbersMakeOneBatchAndAllocateNothing) {
  Spawn(R"({"tag": "MainCamera", "Camera": {"size": 14}})");
  // The first frame may allocate what later ones reuse, so it is left out of the baseline.
  Graphics::DrawFrameDry();
  const size_t ofAnEmptyFrame = CountAllocations(Graphics::DrawFrameDry);
  std::vector<Ref<WorldText>> numbers;
  for (int i = 0; i < 400; ++i) {
    numbers.push_back(Node::Create("number")->Add<WorldText>());
    numbers.back()->SetStyle({.size = 0.8f, .outline = 0.11f, .outlineColor = kRed.ToColor()});
    numbers.back()->SetPosition(Vec2(i % 20 * 0.6f - 6, i / 20 - 10));
  }
  const auto draw = [&](int round) {
    for (int i = 0; i < std::ssize(numbers); ++i) {
      // Always gives three digits, 100 to 999, so the amount of text stays level while digits and
      // scales change each round.
      numbers[i]->SetNumber(100 + (i * 7 + round * 13) % 900);
      numbers[i]->GetNode()->SetLocalScale(1 + 0.002f * ((i + round) % 400));
    }
    Graphics::DrawFrameDry();
  };
  // Thirty rounds warm up glyphs and buffers; the next must then allocate no more than a frame
  // without any text.
  for (int round = 0; round < 30; ++round) draw(round);

  EXPECT_EQ(CountAllocations([&] { draw(30); }), ofAnEmptyFrame);
  EXPECT_EQ(Graphics::LastFrame().renderers, 400);
  EXPECT_LE(Graphics::LastFrame().drawCalls, 2);
  const Bitmap picture = Graphics::Capture();
  EXPECT_GT(Patch(picture, kWhite).count, 10000);
  EXPECT_GT(Patch(picture, kRed).count, 10000);
}

}  // namespace

/*
 * Checks the painter's drawing calls pixel by pixel, along with raster reuse, memory limits,
 * screenshots and drawing to a window. The fixture subscribes once to the interface pass and runs
 * whatever job currently holds, so a test changes the picture by replacing job and drawing again.
 * Screen coordinates start at the bottom left with y upwards, while bitmap rows run from the top.
 */
#include "engine/render/painter.h"

#include <SDL.h>

#include "engine/render/sprite.h"
#include "support/drawing_test.h"

namespace {

class PainterTest : public DrawingTest {
 protected:
  PainterTest() {
    // The blue part leaves borders of 8 on the left, 16 at the top, 16 on the right and 8 at the
    // bottom, in the order data-slice gives them.
    WriteSprite("frame", R"(<rect width="64" height="64" fill="#f00"/><path d="M8 16H48V56H8z" fill="#00f"/>)",
                R"(data-slice="8 16 16 8")");
    // Calling an empty std::function throws, so a test must set job before anything is drawn, even
    // if to a function that does nothing.
    Graphics::OnPass(DrawPass::Interface).Subscribe([this](Painter& painter) { job(painter); });
  }

  // The job stays in place after the call and runs again at each later draw, so what it captures
  // by reference must live until the last of them.
  void Paint(std::function<void(Painter&)> newJob) {
    job = std::move(newJob);
    Draw();
  }
  static const Sprite& Art(const char* name) { return *Assets::Load<Sprite>(name); }

  std::function<void(Painter&)> job;
};

TEST_F(PainterTest, CopiesAPictureExactlyAndKeepsToNestedClips) {
  Bitmap bitmap(2, 2, {0, 0, 255, 255});
  bitmap.At(0, 0) = {255, 0, 0, 255};
  const Picture picture(bitmap);
  Paint([&](Painter& painter) {
    painter.PushClip({{10, 10}, {50, 50}});
    painter.PushClip({{30, 0}, {90, 40}});
    // The nested clips leave x from 30 to 50 and y from 10 to 40. Half-transparent white over
    // black gives #808080; a pixel covered twice would come out lighter.
    painter.Fill(Display::Bounds(), Color::White().WithAlpha(0.5f));
    painter.PopClip();
    painter.PopClip();
    painter.Draw(picture, Affine().Corners({{100, 100}, {102, 102}}));
  });
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 60; ++x) {
      // The diagonal, where the two triangles meet, must be covered once like the rest.
      ASSERT_THAT(OnScreen({x, y}), Shows(x >= 30 && x < 50 && y >= 10 && y < 40 ? "#808080" : "#000"))
          << x << "," << y;
    }
  }
  // The red pixel is in the bitmap's top row, so it shows at the upper y, 101.
  EXPECT_THAT(OnScreen({100, 101}), Shows("#f00"));
  EXPECT_THAT(OnScreen({101, 100}), Shows("#00f"));
  EXPECT_THAT(OnScreen({102, 101}), Shows("#000"));
}

TEST_F(PainterTest, FilteringLeavesNoFringeBleedOrSeam) {
  Bitmap bitmap(4, 4);
  bitmap.At(1, 1) = {255, 255, 255, 255};
  const Picture speck(bitmap);
  Paint([&](Painter& painter) {
    painter.DrawSprite(Art("flag"), {{0, 0}, {40, 40}}, {});  // a neighbour in the atlas
    // The tiles hide the flag and reach past the screen on every side, with fractional sizes and
    // offsets. A seam, or a neighbour's colour drawn in at an edge, would break the white.
    painter.DrawTiled(Art("white"), {{-20, -20}, {300, 300}}, {37.3f, 23.7f}, Affine::Scaling({1, 1}, {0.4f, 0.7f}));
    // A single white texel is enlarged twenty times over white. If filtering mixed in the colour
    // of the transparent texels around it, a grey rim would show.
    painter.Draw(speck, Affine().Corners({{10, 10}, {90, 90}}));
    painter.DrawSprite(Art("disc"), {{0, 0}, {50, 50}}, {{0.8f, 0.6f}, {-0.6f, 0.8f}, {80, 100}});
  });
  EXPECT_THAT(frame.pixels, testing::Each(Shows("#fff")));
}

TEST_F(PainterTest, NineSliceKeepsItsBordersSharpAndShrinksThemToFit) {
  Paint([&](Painter& painter) {
    // At half scale the borders are 4 pixels on the left and 8 on the right and at the top. The
    // edges land on whole pixels: 10 is fully red though the rectangle starts at 10.3, and blue
    // starts by 17.
    painter.DrawSliced(Art("frame"), {{10.3f, 10.3f}, {110.3f, 150.3f}}, 0.5f, {});
    // The side borders need 8 + 16 = 24 pixels but have 12, so they shrink to 4 and 8. Pixel 125
    // is then already in the right border.
    painter.DrawSliced(Art("frame"), {{120, 10}, {132, 150}}, 1, {});
  });
  EXPECT_THAT(OnScreen({9, 80}), Shows("#000"));
  EXPECT_THAT(OnScreen({10, 80}), Shows("#f00"));
  EXPECT_THAT(OnScreen({13, 80}), Shows("#f00"));
  EXPECT_THAT(OnScreen({17, 80}), Shows("#00f"));
  EXPECT_THAT(OnScreen({102, 80}), Shows("#f00"));
  EXPECT_THAT(OnScreen({60, 142}), Shows("#f00"));
  EXPECT_THAT(OnScreen({60, 138}), Shows("#00f"));
  EXPECT_THAT(OnScreen({125, 80}), Shows("#f00"));
  EXPECT_THAT(OnScreen({132, 80}), Shows("#000"));
}

TEST_F(PainterTest, AnAnimatedScaleMakesFewRastersAndEndsOnAnExactOne) {
  float side = 0;
  job = [&](Painter& painter) { painter.DrawSprite(Art("flag"), {{0, 0}, {side, side}}, {}); };
  for (int i = 0; i < 100; ++i) {
    // The job reads side by reference, so the sprite is drawn at a hundred sizes from 40 to 99.4,
    // for which six rasters must do.
    side = 40 + i * 0.6f;
    RunFrames();
    Graphics::DrawFrameDry();
  }
  EXPECT_LE(Sprite::Rasters().made, 6);

  side = 100;
  // The second round draws at an unchanged size, and then the colours must meet exactly between
  // pixels 49 and 50.
  for (int i = 0; i < 2; ++i) {
    RunFrames();
    Draw();
  }
  EXPECT_THAT(OnScreen({49, 50}), Shows("#f00"));
  EXPECT_THAT(OnScreen({50, 50}), Shows("#0f0"));
  EXPECT_THAT(OnScreen({50, 49}), Shows("#00f"));
}

TEST_F(PainterTest, MemoryStaysBoundedAndOldPicturesComeBack) {
  const Picture first(Bitmap(8, 8, {255, 0, 0, 255}));
  const auto drawFirst = [&](Painter& painter) { painter.Draw(first, Affine().Corners({{0, 0}, {8, 8}})); };
  Paint(drawFirst);
  // Together these take about 200 MB, as rasters and again as textures; the small ones share pages.
  for (float side = 400; side < 700; side += 2) {
    job = [&](Painter& painter) { painter.DrawSprite(Art("white"), {{0, 0}, {side, side}}, {}); };
    RunFrames(2);
    Graphics::DrawFrameDry();
    ASSERT_EQ(Graphics::LastFrame().rasterised, 1);
    ASSERT_LT(Graphics::LastFrame().pictureBytes, 152u << 20);  // 64 MB of rasters, 64 of shared pages and spares,
    // 16 of large pictures off screen, and the frame's
  }
  Paint(drawFirst);
  EXPECT_THAT(OnScreen({4, 4}), Shows("#f00"));
}

TEST_F(PainterTest, AWideWindowGetsBars) {
  Display::SetWindowSize(250, 200);
  // The picture is 150 wide in a window of 250, which leaves a bar of 50 on each side and the
  // picture in columns 50 to 199.
  Paint([](Painter& painter) { painter.Fill({{-500, -500}, {500, 500}}, Color::White()); });
  EXPECT_EQ(Display::FromWindow({50, 0}), Vec2(0, 200));
  for (const int x : {49, 200}) EXPECT_THAT(frame.At(x, 100), Shows("#000"));
  for (const int x : {50, 199}) EXPECT_THAT(frame.At(x, 100), Shows("#fff"));
}

TEST_F(PainterTest, WritesScreenshotsOrSaysWhyNot) {
  job = [](Painter&) {};
  Graphics::Screenshot(Scratch() / "shot.png");
  EXPECT_GT(std::filesystem::file_size(Scratch() / "shot.png"), 0u);
  EXPECT_THROW(Graphics::Screenshot(Scratch() / "missing" / "shot.png"), std::runtime_error);
}

// Through OpenGL where the machine offers it without a display, and through the copying fallback otherwise.
TEST_F(PainterTest, AWindowShowsWhatMemoryDoes) {
  Paint([&](Painter& painter) {
    painter.DrawSliced(Art("frame"), {{5, 5}, {140, 120}}, 1, {});
    painter.PushClip({{20, 30}, {120, 170}});
    // The leading :: is needed because the fixture's Paint method hides the type of that name.
    const ::Paint flash{{1, 1, 0, 0.7f}, {0, 0.3f, 0.6f}};
    painter.DrawSprite(Art("disc"), {{0, 0}, {90, 90}}, {{0.8f, 0.6f}, {-0.6f, 0.8f}, {70, 60}}, flash);
    painter.FillRounded({{10, 20}, {90, 60}}, 12, {}, {.color = {0, 1, 0, 0.5f}, .additive = true});
    painter.PopClip();
  });
  // A copy, since the next Draw overwrites frame.
  const Bitmap inMemory = frame;

#ifdef __SANITIZE_ADDRESS__
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");  // OpenGL drivers keep memory that would be reported as leaked
#else
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen,dummy");
#endif
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, 150, 200, 0);
  ASSERT_TRUE(window) << SDL_GetError();
  Graphics::AttachWindow(window);
  Graphics::DrawFrame();
  // The window has drawn once by now, so the draw that is compared has to rebuild what the device
  // held.
  Graphics::ResetDevice();
  Draw();
  Graphics::DetachWindow();
  SDL_DestroyWindow(window);
  SDL_Quit();

  ASSERT_EQ(frame.pixels.size(), inMemory.pixels.size());
  for (size_t i = 0; i < frame.pixels.size(); ++i) {
    ASSERT_THAT(frame.pixels[i], Shows(inMemory.pixels[i].ToColor().ToHex())) << i;
  }
}

}  // namespace

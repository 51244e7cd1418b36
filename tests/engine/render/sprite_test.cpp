#include "engine/render/sprite.h"

#include "engine/render/graphics.h"
#include "support/engine_test.h"

namespace {

using SpriteTest = EngineTest;

TEST_F(SpriteTest, ReadsItsSizePivotSliceAndPixels) {
  Sprite sprite;
  sprite.Decode(R"(<?xml version="1.0"?>
    <svg data-slice='1 2 3 4' width="128px" height="32" viewBox="0 0 64 16"
         data-pivot="32, 8"><rect width="32" height="16" fill="#f00" fill-opacity="0.5"/></svg>)");
  EXPECT_EQ(sprite.WorldSize(), Vec2(2, 0.5f));
  EXPECT_EQ(sprite.Pivot(), Vec2(0.25f, 0.75f));
  EXPECT_EQ(sprite.Slice().top, 2);
  EXPECT_EQ(sprite.Slice().right, 3);

  const Bitmap pixels = sprite.Pixels();
  ASSERT_EQ(pixels.width, 128);
  EXPECT_NEAR(pixels.At(63, 31).a, 128, 1);
  EXPECT_GE(pixels.At(63, 31).r, 253);
  EXPECT_EQ(pixels.At(65, 0).a, 0);
}

TEST_F(SpriteTest, RefusesWhatItCannotDraw) {
  for (const char* text : {
           "",
           "<svg",
           R"(<svg width="8)",
           "<svg></svg>",
           R"(<svg width="0" height="8"/>)",
           R"(<svg width="100%" height="8"/>)",
           R"(<svg width="8" height="8" data-pivot="4"/>)",
           R"(<svg width="8" height="8" data-slice="5 0 5 0"/>)",
           R"(<svg width="8" height="8"><text>hi</text></svg>)",
       }) {
    EXPECT_THROW(Sprite().Decode(text), std::runtime_error) << text;
  }
}

TEST_F(SpriteTest, EveryShippedDrawingShowsSomething) {
  UseAssets("assets");
  int drawings = 0;
  for (const Assets::IndexEntry& entry : Assets::Index()) {
    if (!entry.path.starts_with("Art/")) continue;
    const Shared<Sprite> sprite = Assets::Load<Sprite>(entry.path);
    ASSERT_TRUE(sprite) << entry.path;
    EXPECT_TRUE(std::ranges::any_of(sprite->Pixels(24, 24).pixels, &Pixel::a)) << entry.path;
    ++drawings;
  }
  EXPECT_GT(drawings, 0);
}

TEST_F(SpriteTest, ARasterMadeAheadIsTheOneThatDrawingWouldMake) {
  UseAssets("assets");
  const Shared<Sprite> sprite = Assets::Load<Sprite>("Art/Ui/backdrop_trials");
  ASSERT_TRUE(sprite);
  const int made = Sprite::Rasters().made;

  sprite->Prepare(0.3f, true);
  sprite->Prepare(0.3f, true);  // once is enough
  sprite->Prepare(0.3f, false);
  ASSERT_TRUE(Sprite::RasterisingAhead());
  TakeRastersMadeAhead();
  ASSERT_FALSE(Sprite::RasterisingAhead());
  EXPECT_EQ(Sprite::Rasters().made, made + 2);
  const Picture* exact = sprite->ExactPictureFor(0.3f);
  ASSERT_TRUE(exact);
  EXPECT_EQ(exact->Pixels().pixels, sprite->Pixels(288, 504).pixels);
  EXPECT_GT(sprite->PictureFor(0.3f).Size().x, 288);  // a rung of the ladder, above
  EXPECT_EQ(Sprite::Rasters().made, made + 2);        // both were ready

  // One wanted before it is ready is made then, and only once.
  sprite->Prepare(0.2f, true);
  EXPECT_EQ(sprite->ExactPictureFor(0.2f)->Pixels().pixels, sprite->Pixels(192, 336).pixels);
  EXPECT_FALSE(Sprite::RasterisingAhead());
  EXPECT_EQ(Sprite::Rasters().made, made + 3);
}

TEST_F(SpriteTest, AFrameCountsTheRastersItMadeItselfAndNotThoseMadeAhead) {
  UseAssets("assets");
  const Shared<Sprite> sprite = Assets::Load<Sprite>("Art/Ui/backdrop_trials");
  ASSERT_TRUE(sprite);
  const int made = Sprite::Rasters().made;
  sprite->Prepare(0.25f, false);
  Graphics::DrawFrameDry();  // while it is being made, or with it made and taken in
  EXPECT_EQ(Graphics::LastFrame().rasterised, 0);
  sprite->Prepare(0.3f, true);
  ASSERT_TRUE(Sprite::AwaitRastersMadeAhead(kLongestRasterWait));
  ASSERT_TRUE(Sprite::RasterisingAhead());  // made, and not yet taken in
  Graphics::DrawFrameDry();                 // which takes it in
  EXPECT_EQ(Graphics::LastFrame().rasterised, 0);
  EXPECT_FALSE(Sprite::RasterisingAhead());
  EXPECT_EQ(Sprite::Rasters().made, made + 2);
}

// A test waits for the rasters made ahead only so long, and then fails instead of hanging.
TEST_F(SpriteTest, AWaitForTheRastersMadeAheadEndsAtItsLimit) {
  UseAssets("assets");
  const Shared<Sprite> sprite = Assets::Load<Sprite>("Art/Ui/backdrop_trials");
  ASSERT_TRUE(sprite);
  EXPECT_TRUE(Sprite::AwaitRastersMadeAhead(0)) << "nothing to wait for";
  // More rasters than the threads make at once, each of some millions of pixels.
  for (const float scale : {1.0f, 1.1f, 1.2f}) sprite->Prepare(scale, true);
  EXPECT_FALSE(Sprite::AwaitRastersMadeAhead(0));
  EXPECT_TRUE(Sprite::AwaitRastersMadeAhead(kLongestRasterWait));
}

TEST_F(SpriteTest, AGrowingDrawingIsNotHeldUpByEachNewRung) {
  UseAssets("assets");
  const Shared<Sprite> sprite = Assets::Load<Sprite>("Art/Ui/backdrop_trials");
  ASSERT_TRUE(sprite);
  const float width = sprite->Size().x;
  const int drawn = Sprite::Rasters().madeWhenDrawn;

  // Seen for the first time it is made then, there being nothing to stand in.
  const float first = sprite->PictureFor(0.2f).Size().x;
  EXPECT_EQ(Sprite::Rasters().madeWhenDrawn, drawn + 1);

  // Growing, the next rung is made ahead while the raster there is stands in.
  RunFrames();
  EXPECT_EQ(sprite->PictureFor(0.45f).Size().x, first);
  EXPECT_EQ(Sprite::Rasters().madeWhenDrawn, drawn + 1);
  ASSERT_TRUE(Sprite::RasterisingAhead());
  TakeRastersMadeAhead();
  RunFrames();
  EXPECT_GE(sprite->PictureFor(0.45f).Size().x, 0.45f * width);  // the rung, now that it is there
  EXPECT_EQ(Sprite::Rasters().madeWhenDrawn, drawn + 1);

  // At rest, a rung it lacks is made by the frame that draws it, so that a still picture never shows a stand-in.
  RunFrames();
  sprite->PictureFor(0.9f);
  RunFrames();
  EXPECT_GE(sprite->PictureFor(0.9f).Size().x, 0.9f * width);
}

// A popup growing into place draws its drawings for the first time at sizes of no rest: the rasters made ahead for
// where it comes to rest stand in, while the one wanted is made ahead too. Not in a capture, nor from a coarser raster.
TEST_F(SpriteTest, ADrawingComingIntoViewShowsAFinerRasterMadeAheadMeanwhile) {
  UseAssets("assets");
  const Shared<Sprite> sprite = Assets::Load<Sprite>("Art/Ui/backdrop_trials");
  ASSERT_TRUE(sprite);
  sprite->Prepare(0.3f, true);
  TakeRastersMadeAhead();
  RunFrames(2);
  const int drawn = Sprite::Rasters().madeWhenDrawn;

  const bool before = Sprite::SetStandInsForUnseen(true);
  EXPECT_EQ(sprite->ExactPictureFor(0.25f), nullptr);
  EXPECT_EQ(sprite->PictureFor(0.25f).Size(), Vec2(288, 504));
  EXPECT_EQ(Sprite::Rasters().madeWhenDrawn, drawn);
  ASSERT_TRUE(Sprite::RasterisingAhead());
  TakeRastersMadeAhead();
  RunFrames();
  EXPECT_EQ(sprite->ExactPictureFor(0.25f)->Size(), Vec2(240, 420));  // at rest, exactly, made ahead
  EXPECT_EQ(Sprite::Rasters().madeWhenDrawn, drawn);

  RunFrames(2);
  EXPECT_EQ(sprite->ExactPictureFor(0.45f)->Size(), Vec2(432, 756));  // nothing as fine to stand in
  EXPECT_EQ(Sprite::Rasters().madeWhenDrawn, drawn + 1);
  Sprite::SetStandInsForUnseen(before);

  RunFrames(2);
  EXPECT_EQ(sprite->ExactPictureFor(0.2f)->Size(), Vec2(192, 336));  // a capture draws it as it is
  EXPECT_EQ(Sprite::Rasters().madeWhenDrawn, drawn + 2);
}

}  // namespace

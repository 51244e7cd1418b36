#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/core/math.h"
#include "engine/render/picture.h"

// The margins of a nine-slice drawing that keep their size, in its own pixels.
struct Borders {
  bool Any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }

  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

// An ".svg" drawing. Its root may carry data-pivot="x y" (from the top left) and data-slice="left top right bottom".
class Sprite final : public FileAsset {
 public:
  static constexpr float kPixelsPerUnit = 64;

  Sprite();
  ~Sprite() override;

  void Decode(std::string bytes) override;

  Vec2 Size() const { return size; }  // in its own pixels
  Vec2 WorldSize() const { return size / kPixelsPerUnit; }
  Vec2 Pivot() const { return pivot; }  // from (0, 0) at the bottom left to (1, 1)
  const Borders& Slice() const { return slice; }

  // Rasterised afresh, at its own size or another.
  Bitmap Pixels() const;
  Bitmap Pixels(int width, int height) const;

  // `scale` is screen pixels to one of its own. Use the answer at once: rasters that are not drawn are let go.
  // This one is at least that fine, and comes from a short ladder of sizes, so an animated scale makes few of them.
  const Picture& PictureFor(float scale) const;
  // Pixel for pixel at that scale; null while the scale is changing from frame to frame.
  const Picture* ExactPictureFor(float scale) const;

  // Makes ahead, on a thread of its own, the raster that the call above (`exact` false) or below would answer for that
  // scale; one that is wanted before it is ready is waited for when a thread has begun it, and else made then. Those
  // for `later` wait for the others. Answers the raster when it is there already.
  const Picture* Prepare(float scale, bool exact, bool later = false) const;
  // After each drawn frame: the rasters made ahead since join the others.
  static void TakeRastersMadeAhead();
  static bool RasterisingAhead();
  // For tests: until every raster being made ahead is made, or `seconds` of real time have passed. Whether they all
  // were; they join the others at the next call above.
  static bool AwaitRastersMadeAhead(double seconds);
  // While on (in the frames drawn, not in a capture), a drawing just come into view that lacks the raster it wants but
  // has one nearly as fine, made ahead for where it comes to rest, shows that one for a frame or two while the one it
  // wants is made ahead. Answers what it was.
  static bool SetStandInsForUnseen(bool allowed);
  // Instead of drawing a frame, the last picture stayed on screen.
  static void FrameKept();
  // Whether rasters of what the last frame drawn hid on screen (not `later`) are still being made ahead.
  static bool RasterisingHidden();

  // A raster that cannot be made is logged, and drawn clear.
  struct RasterStats {
    int made = 0;           // since start-up
    int madeWhenDrawn = 0;  // of those, by the frames that drew them and not ahead
    size_t bytes = 0;
    double msWaited = 0;  // for the threads that make them ahead, by a frame or a drawing that goes away
  };
  static RasterStats Rasters();
  // After each drawn frame: lets go of the rasters drawn longest ago while they all take too much memory.
  static void TrimRasters();

 private:
  struct Source;

  const Picture& RasterAt(float scale, int step) const;
  static bool StandsInForUnseen(float made, float wanted);
  int LadderStep(float scale, float& rung) const;

  std::unique_ptr<Source> source;
  Vec2 size{1, 1};
  Vec2 pivot{0.5f, 0.5f};
  Borders slice;
};

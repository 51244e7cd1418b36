#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

// A bitmap that the painter can draw, such as a glyph. Keep it for as long as it is wanted: the atlas takes it in when
// it is drawn, and again after it had to make room. Making one needs no window and is cheap.
class Picture {
 public:
  explicit Picture(Bitmap bitmap) : bitmap(std::move(bitmap)) {}

  const Bitmap& Pixels() const { return bitmap; }
  Vec2 Size() const { return {bitmap.width, bitmap.height}; }

 private:
  friend class Atlas;

  // Good for as long as the atlas has a page with that serial number.
  struct Slot {
    uint64_t page = 0;
    uint64_t lastDrawn = 0;  // the atlas's frame
    Vec2 origin;             // texture coordinates of the bottom left corner
    Vec2 extent;             // and the way from there to the top right one
  };

  Bitmap bitmap;
  mutable Slot colored;
  mutable Slot silhouette;
};

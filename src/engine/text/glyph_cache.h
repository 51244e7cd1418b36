#pragma once

#include <cstddef>

#include "engine/render/picture.h"
#include "engine/text/font.h"

// A white glyph, ready to be tinted.
struct GlyphPicture {
  Picture picture;
  Rect box;  // in its pixels, from the pen
};

// Every glyph is rasterised once for each size, outline and shift that it is drawn with.
namespace GlyphCache {

// Good until the next call.
const GlyphPicture& Get(const Glyph& glyph, const GlyphRaster& raster);

size_t RasterisedSoFar();

}  // namespace GlyphCache

/*
 * Turns glyphs into white pictures and keeps them in one cache for the whole program. Get looks up
 * the glyph with its raster settings and rasterises only on a miss.
 */
#include "engine/text/glyph_cache.h"

#include <bit>
#include <unordered_map>

namespace {

// The whole interface needs a small share of this. It fills up only when the window goes through many sizes.
constexpr size_t kMaxPixels = 8 << 20;

struct Key {
  bool operator==(const Key&) const = default;

  // Compared by address, so a glyph must stay where it is while its pictures are cached.
  const Glyph* glyph;
  GlyphRaster raster;
};

struct KeyHash {
  size_t operator()(const Key& key) const {
    size_t hash = std::hash<const Glyph*>()(key.glyph);
    for (const float part : {key.raster.size, key.raster.shift, key.raster.outline}) {
      hash = hash * 31 + std::bit_cast<uint32_t>(part);
    }
    return hash;
  }
};

struct Cache {
  std::unordered_map<Key, GlyphPicture, KeyHash> pictures;
  size_t pixels = 0;
  size_t rasterised = 0;
};

Cache& TheCache() {
  static Cache& cache = *new Cache;
  return cache;
}

GlyphPicture Rasterise(const Glyph& glyph, GlyphRaster raster) {
  // The key keeps the requested size; only this copy is converted to the em of the glyph's own
  // typeface.
  raster.size *= glyph.scale;
  const GlyphBitmap shape = glyph.typeface->Rasterise(glyph.index, raster);
  Bitmap bitmap(shape.width, shape.height);
  for (size_t i = 0; i < shape.coverage.size(); ++i) bitmap.pixels[i] = {255, 255, 255, shape.coverage[i]};
  // The y axis points up from the pen: a top of 10 and a height of 12 put the bottom at -2.
  return {Picture(std::move(bitmap)), {{shape.left, shape.top - shape.height}, {shape.left + shape.width, shape.top}}};
}

}  // namespace

const GlyphPicture& GlyphCache::Get(const Glyph& glyph, const GlyphRaster& raster) {
  Cache& cache = TheCache();
  const Key key{&glyph, raster};
  if (const auto known = cache.pictures.find(key); known != cache.pictures.end()) return known->second;
  // Checked before adding, so the last picture may exceed the limit. Clearing drops every picture,
  // which ends the references handed out earlier.
  if (cache.pixels > kMaxPixels) {
    cache.pictures.clear();
    cache.pixels = 0;
  }
  const GlyphPicture& made = cache.pictures.emplace(key, Rasterise(glyph, raster)).first->second;
  cache.pixels += made.picture.Pixels().pixels.size();
  ++cache.rasterised;
  return made;
}

size_t GlyphCache::RasterisedSoFar() { return TheCache().rasterised; }

#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/text/kerning_table.h"

struct FT_FaceRec_;

// How much of each pixel a glyph covers.
struct GlyphBitmap {
  int left = 0;  // from the pen to the first column
  int top = 0;   // from the baseline up to the first row
  int width = 0;
  int height = 0;
  std::vector<uint8_t> coverage;  // row by row from the top
};

// All in pixels.
struct GlyphRaster {
  bool operator==(const GlyphRaster&) const = default;

  float size = 0;
  float shift = 0;    // to the right, for a pen that stands between two pixels
  float outline = 0;  // above 0, the glyph is grown by this much all round
  float drop = 0;     // and by this much more downwards
};

// One font file. Metrics are in ems and unhinted, so they hold for every size and window.
class Typeface {
 public:
  // Throws, naming the file and the package that brings it, when it cannot be read.
  Typeface(const std::string& file, const std::string& package);
  Typeface(const Typeface&) = delete;
  ~Typeface();

  unsigned GlyphOf(char32_t character) const;  // 0, a box, for one that it lacks
  float Advance(unsigned glyph) const;
  float Kerning(unsigned left, unsigned right);
  float CapHeight() const;
  GlyphBitmap Rasterise(unsigned glyph, const GlyphRaster& raster) const;

 private:
  FT_FaceRec_* face = nullptr;
  KerningTable kerning;
  std::unordered_map<uint32_t, float> kernedPairs;
};

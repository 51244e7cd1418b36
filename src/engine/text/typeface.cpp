/*
 * Reads a font file through FreeType, answers metrics in ems and draws glyphs into coverage
 * bitmaps. Advance, CapHeight and Rasterise each load a glyph into the face's single slot, which
 * the next load overwrites, so one Typeface must not be used from two threads at once. Rasterise
 * scales the outline, sizes the bitmap to hold every later step, and passes it through Fill,
 * Thicken, Stroke and Smear, which add coverage and never take it away.
 */
#include "engine/text/typeface.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

constexpr int kSubpixels = 64;  // FreeType's coordinates are 26.6 fixed point

void Require(FT_Error error, const char* action) {
  if (error) throw std::runtime_error(fmt::format("FreeType cannot {} (error {})", action, error));
}

// Starts FreeType on the first call and never shuts it down, so a face destroyed at exit still has
// its library.
FT_Library Library() {
  static const FT_Library library = [] {
    FT_Library started = nullptr;
    Require(FT_Init_FreeType(&started), "start");
    return started;
  }();
  return library;
}

FT_Pos ToSubpixels(float pixels) { return std::lround(pixels * kSubpixels); }

// Lays the shape over what the bitmap holds already.
void Fill(FT_Outline& shape, GlyphBitmap& bitmap) {
  FT_Raster_Params params{};
  // Direct mode hands spans to the callback instead of filling a bitmap, and the clip box, in
  // whole pixels, keeps them inside `coverage`.
  params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
  params.clip_box = {bitmap.left, bitmap.top - bitmap.height, bitmap.left + bitmap.width, bitmap.top};
  params.user = &bitmap;
  params.gray_spans = [](int y, int count, const FT_Span* spans, void* user) {
    GlyphBitmap& target = *static_cast<GlyphBitmap*>(user);
    for (const FT_Span* span = spans; span < spans + count; ++span) {
      // FreeType counts y upwards while the rows run from the top: with top at 20, y 19 is row 0.
      uint8_t* const row = &target.coverage[(target.top - 1 - y) * target.width + span->x - target.left];
      // The cap matters where shapes overlap: 200 + 100 would wrap to 44.
      for (int x = 0; x < span->len; ++x) row[x] = static_cast<uint8_t>(std::min(255, row[x] + span->coverage));
    }
  };
  Require(FT_Outline_Render(Library(), &shape, &params), "draw a glyph");
}

// Runs a round pen along the shape's contours.
void Stroke(FT_Outline& shape, float radius, GlyphBitmap& bitmap) {
  FT_Stroker stroker = nullptr;
  Require(FT_Stroker_New(Library(), &stroker), "make a stroker");
  const std::unique_ptr<FT_StrokerRec_, void (*)(FT_Stroker)> ownedStroker(stroker, FT_Stroker_Done);
  FT_Stroker_Set(stroker, ToSubpixels(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  Require(FT_Stroker_ParseOutline(stroker, &shape, false), "outline a glyph");

  FT_UInt points = 0;
  FT_UInt contours = 0;
  Require(FT_Stroker_GetCounts(stroker, &points, &contours), "outline a glyph");
  FT_Outline stroke{};
  Require(FT_Outline_New(Library(), points, static_cast<FT_Int>(contours), &stroke), "outline a glyph");
  const auto release = [](FT_Outline* outline) { FT_Outline_Done(Library(), outline); };
  const std::unique_ptr<FT_Outline, decltype(release)> ownedStroke(&stroke, release);
  // Export appends behind these counts, which FT_Outline_New has set to the full capacity.
  stroke.n_points = stroke.n_contours = 0;
  FT_Stroker_Export(stroker, &stroke);
  Fill(stroke, bitmap);
}

// Turns solid every pixel that lies wholly within `radius` of the picture. The stroker alone would leave a hole in each
// counter that is narrower than its pen, where the stroke turns inside out.
void Thicken(GlyphBitmap& bitmap, float radius) {
  constexpr float kHalfDiagonal = 0.71f;
  // A pixel's corner lies up to 0.71 from its centre, so a radius of 4 wholly covers pixels whose
  // centres are within 3.29.
  const float reach = radius - kHalfDiagonal;
  if (reach < 1) return;
  // Reads from a copy, or pixels just made solid would be grown again.
  const std::vector<uint8_t> source = bitmap.coverage;
  const auto inside = [](uint8_t coverage) { return coverage >= 128; };
  // Searches all rows as one array; the clear rim ends each run within its row.
  for (auto run = source.begin(); (run = std::find_if(run, source.end(), inside)) != source.end();) {
    const auto runEnd = std::find_if_not(run, source.end(), inside);
    for (int down = -static_cast<int>(reach); down <= reach; ++down) {
      // Half the width of a disc at this row: with a reach of 3.29, two rows down gives 2.
      const int aside = static_cast<int>(std::sqrt(reach * reach - static_cast<float>(down * down)));
      const auto start =
          bitmap.coverage.begin() + (run - source.begin()) + static_cast<std::ptrdiff_t>(down) * bitmap.width;
      std::fill(start - aside, start + (runEnd - run) + aside, 255);  // the bitmap's margin is wider than the reach
    }
    run = runEnd;
  }
}

// Drags the picture downwards, leaving its trace.
void Smear(GlyphBitmap& bitmap, float distance) {
  // A distance of 2.5 takes two full passes and one at half strength.
  for (; distance > 0; --distance) {
    const float step = std::min(distance, 1.0f);
    // Goes from the bottom up, so each row takes from one that this pass has not changed yet; the
    // other way round, a single pass would drag the top row all the way down.
    for (int i = bitmap.width * bitmap.height - 1; i >= bitmap.width; --i) {
      const int gain = bitmap.coverage[i - bitmap.width] - bitmap.coverage[i];
      if (gain > 0) bitmap.coverage[i] += static_cast<uint8_t>(gain * step);
    }
  }
}

}  // namespace

Typeface::Typeface(const std::string& file, const std::string& package) {
  if (FT_New_Face(Library(), file.c_str(), 0, &face)) {
    throw std::runtime_error(fmt::format("Cannot read the font {}: install the package {}", file, package));
  }
  FT_ULong length = 0;
  // Asks for the length alone. A font without this table keeps an empty kerning table.
  if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, nullptr, &length)) return;
  std::vector<uint8_t> table(length);
  Require(FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, table.data(), &length), "read the kerning");
  kerning = KerningTable(std::move(table));
}

Typeface::~Typeface() { FT_Done_Face(face); }

unsigned Typeface::GlyphOf(char32_t character) const { return FT_Get_Char_Index(face, character); }

float Typeface::Advance(unsigned glyph) const {
  Require(FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE), "measure a glyph");
  return static_cast<float>(face->glyph->metrics.horiAdvance) / face->units_per_EM;
}

float Typeface::Kerning(unsigned left, unsigned right) {
  // Packs both numbers into one key, 5 and 7 into 327687, which needs `right` below 65536. The
  // kerning table is asked once for each pair.
  const auto [pair, added] = kernedPairs.try_emplace(left << 16 | right);
  if (added) pair->second = static_cast<float>(kerning.Between(left, right)) / face->units_per_EM;
  return pair->second;
}

float Typeface::CapHeight() const {
  Require(FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE), "measure a glyph");
  return static_cast<float>(face->glyph->metrics.horiBearingY) / face->units_per_EM;
}

GlyphBitmap Typeface::Rasterise(unsigned glyph, const GlyphRaster& raster) const {
  Require(FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE), "load a glyph");
  FT_Outline& shape = face->glyph->outline;
  if (shape.n_points == 0) return {};
  // The 16.16 factor from font units to subpixels: size 32 with 1000 units per em gives 2.048,
  // stored as 134218.
  const FT_Fixed scale = std::lround(raster.size * kSubpixels / face->units_per_EM * 0x10000);
  const FT_Matrix toPixels{scale, 0, 0, scale};
  FT_Outline_Transform(&shape, &toPixels);
  FT_Outline_Translate(&shape, ToSubpixels(raster.shift), 0);

  FT_BBox box;
  FT_Outline_Get_CBox(&shape, &box);
  const auto toPixel = [](FT_Pos subpixels) { return static_cast<float>(subpixels) / kSubpixels; };
  const float margin = raster.outline + 1;  // a clear rim keeps the edges smooth when the bitmap is scaled or turned
  GlyphBitmap bitmap;
  bitmap.left = static_cast<int>(std::floor(toPixel(box.xMin) - margin));
  bitmap.top = static_cast<int>(std::ceil(toPixel(box.yMax) + margin));
  bitmap.width = static_cast<int>(std::ceil(toPixel(box.xMax) + margin)) - bitmap.left;
  bitmap.height = bitmap.top - static_cast<int>(std::floor(toPixel(box.yMin) - margin - raster.drop));
  bitmap.coverage.resize(static_cast<size_t>(bitmap.width) * bitmap.height);

  Fill(shape, bitmap);
  // Must come before Stroke, as it grows whatever the bitmap holds, while Smear comes last so that
  // the outline is dragged down too.
  Thicken(bitmap, raster.outline);
  if (raster.outline > 0) Stroke(shape, raster.outline, bitmap);
  Smear(bitmap, raster.drop);
  return bitmap;
}

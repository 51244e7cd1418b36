/*
 * Paints an arranged text one glyph at a time. PaintText drops a text that cannot be seen, then
 * builds one GlyphStamp, which settles raster size and grid position for the whole text, and runs
 * it over the glyphs for the outlines and again for the faces. Sharing the stamp puts outline and
 * face on the same spot. Pictures come from GlyphCache, so rounding size and shift also limits how
 * many different ones are asked for.
 */
#include "engine/text/text_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/painter.h"
#include "engine/text/glyph_cache.h"

namespace {

// Font sizes in pixels.
constexpr float kSmallestRaster = 6;
constexpr float kLargestRaster = 320;
constexpr float kHalfPixelsBelow = 40;  // smaller letters look unevenly spaced on whole pixels

constexpr float kSizesPerOctave = 32;  // nobody sees the 1 % between a size and the nearest of these
constexpr float kMostStretch = 1.25f;  // covers a popup's overshoot
constexpr float kOverhang = 0.25f;     // of the font size

// Clamps before the logarithm, which has no value at 0, then rounds to 1/32 of an octave: 100
// becomes 2^(213/32), about 100.9.
float NearestRasterSize(float size) {
  size = std::clamp(size, kSmallestRaster, kLargestRaster);
  return std::exp2(std::round(std::log2(size) * kSizesPerOctave) / kSizesPerOctave);
}

// The allowance follows the horizontal scale, so a mirrored place, whose x.x is negative, does not
// pass.
bool IsUpright(const Affine& place) {
  constexpr float kTolerance = 1e-4f;
  const float allowed = place.x.x * kTolerance;
  return std::abs(place.x.y) < allowed && std::abs(place.y.x) < allowed && std::abs(place.x.x - place.y.y) < allowed;
}

// Draws single glyphs of one text.
class GlyphStamp {
 public:
  GlyphStamp(Painter& painter, const TextPlacement& placement, float fontSize, float scale)
      : painter(painter), place(placement.place) {
    const float size = fontSize * scale;
    onGrid = placement.steady && IsUpright(place) && size >= kSmallestRaster && size <= kLargestRaster;
    // Whole octaves from the resting size, chosen so that a picture is enlarged by no more than
    // 1.25 before rounding and clamping: at 1.2 times the rest scale this gives 0, at 1.5 it gives
    // 1, at half it gives -1. Both scales must be above 0, which PaintText has checked.
    const float octaves = std::ceil(std::log2(scale / placement.restScale / kMostStretch));
    rasterSize = NearestRasterSize(placement.steady ? size : fontSize * placement.restScale * std::exp2(octaves));
    unitsPerPixel = fontSize / rasterSize;
    // The text moves as a whole, or its letters would jostle while it slides.
    if (onGrid) place.origin = glm::round(place.origin);
  }

  void Draw(const TextLayout::PlacedGlyph& placed, float outline, float drop, const Paint& paint) const {
    GlyphRaster raster{.size = rasterSize, .outline = outline * rasterSize, .drop = drop * rasterSize};
    Affine toScreen{place.x * unitsPerPixel, place.y * unitsPerPixel, place * placed.pen};
    if (onGrid) {
      const float stops = rasterSize < kHalfPixelsBelow ? 2 : 1;
      const Vec2 pen = place.Turn(placed.pen);
      // With two stops a pen at 10.3 goes to 10.5, drawn at 10 with a shift of 0.5, and one at
      // 10.8 goes to 11 with no shift.
      const float x = std::round(pen.x * stops) / stops;
      raster.shift = x - std::floor(x);
      toScreen = {.origin = place.origin + Vec2(std::floor(x), std::round(pen.y))};
    }
    const GlyphPicture& glyph = GlyphCache::Get(*placed.glyph, raster);
    if (!glyph.box.Empty()) painter.Draw(glyph.picture, toScreen.Corners(glyph.box), paint);
  }

 private:
  Painter& painter;
  Affine place;
  bool onGrid;
  float rasterSize;
  float unitsPerPixel;
};

}  // namespace

void PaintText(Painter& painter, const TextLayout::Arrangement& text, const TextStyle& style,
               const TextPlacement& placement, const Paint& paint) {
  const Vec2 scales = placement.place.Scale();
  const float scale = std::max(scales.x, scales.y);
  const float alpha = std::min(paint.color.a, 1.0f);
  const bool visible = alpha > 0 && text.fontSize * scale >= 1 && placement.restScale > 0;
  if (!visible || !placement.place.Bounds(InkBounds(text, style)).Overlaps(painter.Clip())) return;

  const GlyphStamp stamp(painter, placement, text.fontSize, scale);
  if (style.outline > 0 || style.drop > 0) {
    // It fades faster than the faces, through which it would otherwise show and turn them grey.
    const Paint ink{style.outlineColor.WithAlpha(style.outlineColor.a * alpha * alpha)};
    for (const TextLayout::PlacedGlyph& glyph : text.glyphs) stamp.Draw(glyph, style.outline, style.drop, ink);
  }
  Paint face = paint;
  for (const TextLayout::PlacedGlyph& glyph : text.glyphs) {
    // A tag replaces the colour but still fades with the text.
    face.color = glyph.color ? glyph.color->WithAlpha(glyph.color->a * alpha) : paint.color;
    stamp.Draw(glyph, 0, 0, face);
  }
}

Rect InkBounds(const TextLayout::Arrangement& text, const TextStyle& style) {
  // Size 32 with an outline of 0.1 and a drop of 0.05 gets 12.8 on every side.
  const float margin = (kOverhang + style.outline + style.drop) * text.fontSize;
  return {text.bounds.min - margin, text.bounds.max + margin};
}

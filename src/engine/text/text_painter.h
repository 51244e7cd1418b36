#pragma once

#include "engine/render/affine.h"
#include "engine/render/paint.h"
#include "engine/text/text_layout.h"

class Painter;

struct TextPlacement {
  Affine place;     // from the text's space to the screen
  float restScale;  // screen pixels for each unit while no animation scales the text
  // Its scale is not changing, so it is worth rasterising exactly and putting on the pixel grid. Any other text is
  // stretched from its glyphs at rest, or at half or twice that size, and so an animation makes next to none.
  bool steady;
};

// All outlines first, so that none covers a neighbour's face.
void PaintText(Painter& painter, const TextLayout::Arrangement& text, const TextStyle& style,
               const TextPlacement& placement, const Paint& paint);

// The room that ink may take: outlines, accents and descenders reach beyond the lines.
Rect InkBounds(const TextLayout::Arrangement& text, const TextStyle& style);

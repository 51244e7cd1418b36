/*
 * Draws a gauge as two rounded fills, the background and then the filled part, both centred on the
 * node.
 */
#include "engine/render/world_bar.h"

#include "engine/assets/fields.h"
#include "engine/render/painter.h"
#include "engine/scene/node.h"

void WorldBar::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("value", value).Between(0, 1);
  fields("size", size);
  fields("border", border).AtLeast(0);
  fields("background", background);
}

Rect WorldBar::Bounds() const { return Affine::Of(GetNode()->WorldMatrix()).Bounds(Rect::Around({}, size)); }

void WorldBar::Draw(Painter& painter, const View& view) const {
  const Affine place = view.Place(GetNode()->WorldMatrix());
  const Paint paint = CurrentPaint();
  painter.FillRounded(Rect::Around({}, size), size.y, place, {background.WithAlpha(background.a * paint.color.a)});
  Rect filled = Rect::Around({}, size - 2 * border);
  // Only the right edge moves: at the default size and border the inner width is 1.48 from x =
  // -0.74, so a value of 0.5 ends it at 0.
  filled.max.x = filled.min.x + filled.Width() * value;
  painter.FillRounded(filled, size.y, place, paint);
}

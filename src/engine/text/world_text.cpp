/*
 * Keeps a text layout in world units and paints it as a renderer. Bounds and Draw use the same
 * arrangement, and a change of text, style or alignment reports that the bounds have changed,
 * except when the new text equals the old.
 */
#include "engine/text/world_text.h"

#include "engine/scene/scene.h"
#include "engine/text/text_painter.h"

void WorldText::Describe(Fields& fields) {
  Renderer::Describe(fields);
  layout.Describe(fields);
}

Rect WorldText::Bounds() const {
  return Affine::Of(GetNode()->WorldMatrix()).Bounds(InkBounds(layout.Arrange({}), layout.style));
}

void WorldText::SetText(std::string_view text) {
  if (layout.SetContent(text)) BoundsChanged();
}

void WorldText::SetNumber(int number) {
  // Formats into a buffer inside `digits`, which outlives the call below.
  const fmt::format_int digits(number);
  SetText({digits.data(), digits.size()});
}

void WorldText::SetStyle(const TextStyle& style) {
  layout.style = style;
  BoundsChanged();
}

void WorldText::SetAlignment(Anchor align) {
  layout.style.align = align;
  BoundsChanged();
}

void WorldText::Draw(Painter& painter, const View& view) const {
  const TextPlacement placement{view.Place(GetNode()->WorldMatrix()), view.pixelsPerUnit, /*steady=*/false};
  PaintText(painter, layout.Arrange({}), layout.style, placement, CurrentPaint());
}

/*
 * Rebuilds a graphic only when it was marked or its size changed, and draws the pieces that a
 * QuadGraphic built then.
 */
#include "engine/canvas/graphic.h"

#include "engine/assets/fields.h"
#include "engine/render/painter.h"

void Graphic::Describe(Fields& fields) {
  fields("color", color);
  fields("catchesPointer", catchesPointer);
}

void Graphic::RebuildIfDirty() {
  const Vec2 size = GetRect().Size();
  if (!dirty && size == builtSize) return;
  // Cleared before Rebuild, so a MarkDirty made during it holds for the next call.
  dirty = false;
  builtSize = size;
  Guarded([this] { Rebuild(); });
}

void QuadGraphic::Draw(const Brush& brush) {
  const bool snapped = brush.painter.SetSnapping(false);  // the pieces move, and are to glide
  for (const Piece& piece : pieces) {
    // The piece's x axis; its y axis is the same turned a quarter: at 90 degrees they are (0, 1)
    // and (-1, 0).
    const Vec2 right = Math::Direction(piece.angle);
    const Affine place = brush.toScreen * Affine{right, {-right.y, right.x}, piece.center};
    const Rect rect{-piece.halfSize, piece.halfSize};
    const Paint paint{brush.Faded(piece.color)};
    if (piece.sprite) {
      brush.painter.DrawSprite(*piece.sprite, rect, place, paint);
    } else {
      brush.painter.Fill(place.Corners(rect), paint);
    }
  }
  brush.painter.SetSnapping(snapped);
}

void QuadGraphic::Rebuild() {
  pieces.clear();
  BuildPieces(pieces);
}

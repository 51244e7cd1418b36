/*
 * Places a sprite in the world and hands it to the painter stretched, sliced or tiled. LocalRect()
 * sets the extent from Size() around the pivot, and Placement() carries it into the world.
 * Bounds() and Draw() both go by these two, so a change to either shifts both. The setters here
 * call BoundsChanged(), since each can alter that result.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/assets/fields.h"
#include "engine/assets/problems.h"
#include "engine/render/painter.h"
#include "engine/scene/node.h"

void SpriteRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("sprite", sprite);
  fields("height", height).AtLeast(0);
  fields("size", size);
  fields("pivot", pivot);
  fields("mode", mode);
  fields("flipX", flipX);
  fields("flipY", flipY);
}

void SpriteRenderer::Check(Problems& problems) const {
  if (mode == SpriteMode::Sliced && sprite) {
    problems.At("mode").Require(sprite->Slice().Any(), "{} has no data-slice", sprite->Path());
  }
}

void SpriteRenderer::SetSprite(Shared<Sprite> value) {
  sprite = std::move(value);
  BoundsChanged();
}

void SpriteRenderer::SetSize(Vec2 value) {
  size = value;
  BoundsChanged();
}

void SpriteRenderer::SetHeight(float value) {
  height = value;
  BoundsChanged();
}

// Flipping moves the bounds unless the pivot is central: with pivot x 0, a width of 2 covers 0 to
// 2, and flipped -2 to 0.
void SpriteRenderer::SetFlipX(bool value) {
  flipX = value;
  BoundsChanged();
}

// Needs a sprite. Height 3 for one 96 pixels tall gives 1/32 of a unit per pixel.
float SpriteRenderer::UnitsPerPixel() const {
  return height > 0 ? height / sprite->Size().y : 1 / Sprite::kPixelsPerUnit;
}

Vec2 SpriteRenderer::Size() const {
  if (size) return *size;
  return sprite ? sprite->Size() * UnitsPerPixel() : Vec2(0);
}

Vec2 SpriteRenderer::SizeWith(const Sprite& other) const {
  if (size) return *size;
  return other.Size() * (height > 0 ? height / other.Size().y : 1 / Sprite::kPixelsPerUnit);
}

Rect SpriteRenderer::LocalRect() const {
  if (!sprite) return {};
  const Vec2 extent = Size();
  const Vec2 low = -extent * pivot.value_or(sprite->Pivot());
  return {low, low + extent};
}

Affine SpriteRenderer::Placement() const {
  Affine place = Affine::Of(GetNode()->WorldMatrix());
  // The pivot is the local origin, so negating an axis mirrors about it.
  if (flipX) place.x = -place.x;
  if (flipY) place.y = -place.y;
  return place;
}

Rect SpriteRenderer::Bounds() const { return Placement().Bounds(LocalRect()); }

void SpriteRenderer::Draw(Painter& painter, const View& view) const {
  const Affine place = view.toScreen * Placement();
  switch (mode) {
    case SpriteMode::Stretched:
      return painter.DrawSprite(*sprite, LocalRect(), place, CurrentPaint());
    case SpriteMode::Sliced:
      return painter.DrawSliced(*sprite, LocalRect(), UnitsPerPixel(), place, CurrentPaint());
    case SpriteMode::Tiled:
      // A set `size` changes the area filled, not the tile, which goes by `height`.
      return painter.DrawTiled(*sprite, LocalRect(), sprite->Size() * UnitsPerPixel(), place, CurrentPaint());
  }
}

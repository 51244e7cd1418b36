/*
 * Draws a sprite, or plain colour without one, scaled, sliced or partly filled within a rectangle.
 * DrawIn first fits the sprite, then cuts the filled part out of what is left, and hands sectors
 * to DrawSector. PrepareIn runs the same drawing ahead of time for another place. Hides tells
 * whether the image covers the whole screen, relying on the `opaque` flag that Check verifies.
 */
#include "engine/canvas/image.h"

#include "engine/assets/fields.h"
#include "engine/assets/problems.h"
#include "engine/canvas/canvas.h"
#include "engine/render/graphics.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"

namespace {

// In fractions of the rectangle, with y upwards: Left at 0.25 keeps x from 0.75 to 1.
Rect FilledPart(Image::Fill fill, float amount) {
  switch (fill) {
    case Image::Fill::Left:
      return {{1 - amount, 0}, {1, 1}};
    case Image::Fill::Up:
      return {{0, 0}, {1, amount}};
    case Image::Fill::Down:
      return {{0, 1 - amount}, {1, 1}};
    default:
      return {{0, 0}, {amount, 1}};
  }
}

// A fan from the centre, out to the top and round the rectangle's edge. `turn` is 1 for counter-clockwise, or -1.
void DrawSector(const Brush& brush, const Sprite* sprite, const Rect& rect, float amount, float turn, Color color) {
  std::vector<Vertex> vertices{{rect.Center(), Vec2(0.5f), color}};
  std::vector<int> indices;
  const float sweep = amount * 360;
  // Steps of 45 degrees put a vertex on each corner passed, and the last is held to the sweep: an
  // amount of 0.3 gives 0, 45, 90 and 108.
  for (float angle = 0; angle < sweep + 45; angle += 45) {
    const Vec2 ray = Math::Direction(90 + turn * std::min(angle, sweep));
    // Dividing by the longer component pushes the ray out to the square's edge: at 45 degrees uv
    // becomes (1, 1), the corner.
    const Vec2 uv = 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
    const int index = static_cast<int>(vertices.size());
    vertices.push_back({rect.min + rect.Size() * uv, uv, color});
    // The first edge vertex has no neighbour yet, so triangles start with the second.
    if (index > 1) indices.insert(indices.end(), {0, index - 1, index});
  }
  const Picture* const picture =
      sprite ? &sprite->PictureFor(brush.toScreen.Scale().x * rect.Width() / sprite->Size().x) : nullptr;
  brush.painter.DrawTriangles(picture, vertices, indices, brush.toScreen);
}

}  // namespace

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("sprite", sprite);
  fields("scaling", scaling);
  fields("borderScale", borderScale).Positive();
  fields("fill", fill);
  fields("fillAmount", fillAmount).Between(0, 1);
  fields("optional", optional);
  fields("opaque", opaque);
}

void Image::Check(Problems& problems) const {
  if (!opaque || !sprite) return;
  // Small, but with its edges where they are at any size.
  const Bitmap pixels = sprite->Pixels(Math::RoundToInt(sprite->Size().x / 8), Math::RoundToInt(sprite->Size().y / 8));
  problems.Require(std::ranges::all_of(pixels.pixels, [](const Pixel& pixel) { return pixel.a == 255; }),
                   "an opaque image's drawing has no see-through part");
}

bool Image::Hides(const Rect& screen, const Affine& toScreen, float alpha) const {
  // An override sprite is refused because Check looks only at `sprite`.
  if (!opaque || overrideSprite || fillAmount < 1 || alpha * TintedColor().a < 1) return false;
  // Contain may leave margins, but a sliced sprite ignores scaling and fills the rectangle.
  // Without a sprite the plain colour covers too, unless the image is optional and draws nothing.
  if (sprite ? scaling == Scaling::Contain && !sprite->Slice().Any() : optional) return false;
  const Rect bounds = toScreen.Bounds(GetRect().LocalRect());
  // Once turned, the bounds would be larger than the drawing itself, so only an upright image
  // counts.
  return toScreen.x.y == 0 && toScreen.y.x == 0 && bounds.min.x <= screen.min.x && bounds.min.y <= screen.min.y &&
         bounds.max.x >= screen.max.x && bounds.max.y >= screen.max.y;
}

void Image::PrepareIn(const LayoutRect& place) const {
  const Affine toScreen = Canvas::WorldToScreen(*place.GetNode()) * Affine::Of(place.GetNode()->WorldMatrix());
  Graphics::Prepare([&](Painter& painter) { DrawIn({painter, toScreen, 1}, place.LocalRect()); });
}

void Image::DrawIn(const Brush& brush, Rect rect) const {
  const Sprite* const shown = ShownSprite().get();
  const Paint paint{brush.Faded(TintedColor())};
  if (rect.Empty() || paint.color.a <= 0 || fillAmount <= 0 || (!shown && optional)) return;

  const bool sliced = shown && shown->Slice().Any();
  Rect kept = Painter::kWhole;
  if (shown && !sliced && scaling != Scaling::Stretch) {
    const Vec2 ratio = rect.Size() / shown->Size();
    const float scale = scaling == Scaling::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    // Covering 200 by 100 with a 100 by 100 sprite gives a scale of 2: the rectangle grows to 200
    // by 200 and only y from 0.25 to 0.75 is kept. Contain would shrink it to 100 by 100 and keep
    // all.
    kept = Rect::Around(Vec2(0.5f), ratio / scale).Intersection(kept);
    rect = Rect::Around(rect.Center(), shown->Size() * scale);
  }

  if (fillAmount < 1 && (fill == Fill::Clockwise || fill == Fill::CounterClockwise)) {
    return DrawSector(brush, shown, rect, fillAmount, fill == Fill::Clockwise ? -1 : 1, paint.color);
  }
  // The fill is measured within the kept part, so half full means half of what can be seen.
  const Rect part = PartOf(kept, FilledPart(fill, fillAmount));
  if (!shown) {
    brush.painter.Fill(brush.toScreen.Corners(PartOf(rect, part)), paint);
  } else if (sliced) {
    // One that is sliced across only, such as a ribbon, grows as a whole with the height.
    const bool acrossOnly = shown->Slice().top + shown->Slice().bottom == 0;
    // A ribbon 50 high in a rectangle 100 high is drawn at scale 2.
    const float scale = acrossOnly ? rect.Height() / shown->Size().y : borderScale;
    // It is shortened rather than cut, so a bar keeps its round end.
    brush.painter.DrawSliced(*shown, PartOf(rect, part), scale, brush.toScreen, paint);
  } else {
    brush.painter.DrawSprite(*shown, rect, brush.toScreen, paint, part);
  }
}

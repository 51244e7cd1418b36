/*
 * Collects quads and triangles into a batch that shares one texture and one clip, and sends it to
 * the surface when either changes or the frame ends. Calls belong between Begin, which resets the
 * clips, tint and counters, and End, which sends the last batch. Sprites are first matched to a
 * raster of the right size, then reach Draw as quads, whole or cut into parts. Positions come in
 * with y pointing up and are flipped on their way into the batch. While preparing, drawing calls
 * add nothing to the batch and only see to it that their pictures are ready.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/render/backend/atlas.h"
#include "engine/render/sprite.h"
#include "engine/render/stock_pictures.h"

namespace {

constexpr float kMostTiles = 20000;

// Additive colours keep their premultiplied channels but get an alpha of 0, so that premultiplied
// blending adds them without dimming what lies behind. Both kinds can therefore share a batch.
Pixel Premultiplied(Color color, bool additive) {
  const float alpha = Math::Clamp01(color.a);
  const auto channel = [&](float value) { return ChannelByte(Math::Clamp01(value) * alpha); };
  return {channel(color.r), channel(color.g), channel(color.b), ChannelByte(additive ? 0 : alpha)};
}

bool HasAmbient(const Paint& paint) { return paint.ambient.r > 0 || paint.ambient.g > 0 || paint.ambient.b > 0; }

Rect BoundsOf(const Quad& quad) {
  return {glm::min(glm::min(quad[0], quad[1]), glm::min(quad[2], quad[3])),
          glm::max(glm::max(quad[0], quad[1]), glm::max(quad[2], quad[3]))};
}

// A drawing that is stretched one way gains little from being finer than it was made.
float RasterScale(Vec2 scale) {
  // Scales of 4 and 1 give 1.5, not 4. Scales of 0.5 and 0.25 give 0.5, as the limit never falls
  // below 1.
  const float least = std::min(scale.x, scale.y);
  return std::min(std::max(scale.x, scale.y), std::max(1.5f * least, 1.0f));
}

// Moves an upright rectangle onto whole pixels, which become its local unit.
void SnapToPixels(Rect& rect, Affine& place) {
  const Vec2 mirror(Math::Sign(place.x.x), Math::Sign(place.y.y));
  // Measured before `place` is replaced, as it needs the old scale. The minimum of 1 keeps thin
  // shapes from vanishing: 10.4 pixels become 10, and 0.2 become 1.
  const Vec2 size = glm::max(glm::round(rect.Size() * place.Scale()), 1.0f);
  // The nudge keeps a corner that sits on a half from flickering between two pixels.
  place = Affine::Scaling(mirror, glm::floor(place * rect.min + 0.501f));
  rect = {{0, 0}, size};
}

}  // namespace

// What waits to be drawn. Its indices count from the start of its own vertices, and `texture` must
// be set before any are added.
struct Painter::Batch {
  const Texture* texture = nullptr;
  std::vector<SurfaceVertex> vertices;
  std::vector<int> indices;
};

Painter::Painter(Surface& surface, Atlas& atlas) : surface(surface), atlas(atlas), batch(std::make_unique<Batch>()) {}
Painter::~Painter() = default;

void Painter::Begin(const Rect& screen, Vec2 topLeft) {
  // The screen stays at the bottom of the stack, so there is always a current clip.
  clips.assign(1, screen);
  // The surface's y runs down from the top, so the bottom edge of the screen is the zero from
  // which heights are subtracted.
  surfaceOrigin = topLeft + Vec2(0, screen.Height());
  tint = Color::White();
  snapping = true;
  drawCalls = triangles = 0;
}

void Painter::End() {
  Flush();
  // No texture pointer is carried over into the next frame.
  batch->texture = nullptr;
}

// These setters return the value they replace, so that a caller can put it back.
bool Painter::SetSnapping(bool snap) { return std::exchange(snapping, snap); }
bool Painter::SetPreparing(bool prepare, bool later) {
  preparingLater = later;
  return std::exchange(preparing, prepare);
}
Color Painter::SetTint(Color value) { return std::exchange(tint, value); }

// Clips only ever narrow, and lie on whole pixels because the surface takes integers. What is
// waiting belongs to the old clip, so it is sent before the new one is pushed; an equal clip costs
// no draw call.
void Painter::PushClip(const Rect& rect) {
  const Rect clip = Clip().Intersection({glm::round(rect.min), glm::round(rect.max)});
  if (clip != Clip()) Flush();
  clips.push_back(clip);
}

void Painter::PopClip() {
  if (clips.size() < 2) throw std::logic_error("PopClip without PushClip");
  // Must come before the pop, as Flush reads the clip that is on top.
  if (Clip() != clips[clips.size() - 2]) Flush();
  clips.pop_back();
}

void Painter::Flush() {
  if (!batch->indices.empty() && !Clip().Empty()) {
    const Rect& clip = Clip();
    // The surface wants the clip's top left corner. On a screen 600 high placed at 0, a clip from
    // y 100 to 300 starts at 600 - 300 = 300 and is 200 high.
    surface.Draw(*batch->texture, batch->vertices, batch->indices,
                 {static_cast<int>(surfaceOrigin.x + clip.min.x), static_cast<int>(surfaceOrigin.y - clip.max.y),
                  static_cast<int>(clip.Width()), static_cast<int>(clip.Height())});
    ++drawCalls;
    triangles += static_cast<int>(batch->indices.size() / 3);
  }
  batch->vertices.clear();
  batch->indices.clear();
}

// Also true of bounds that are no numbers.
bool Painter::Hidden(const Rect& bounds) const {
  const Rect& clip = Clip();
  // Comparisons with NaN are false, so asking for "inside" and negating the answer hides such
  // bounds as well.
  return !(bounds.max.x > clip.min.x && bounds.min.x < clip.max.x && bounds.max.y > clip.min.y &&
           bounds.min.y < clip.max.y && bounds.Width() > 0 && bounds.Height() > 0);
}

void Painter::Fill(const Quad& quad, const Paint& paint) { Draw(StockPictures::Solid(), quad, paint); }

void Painter::DrawLine(Vec2 from, Vec2 to, float width, Color color) {
  const Picture& band = StockPictures::Band(width);
  const Vec2 along = Math::Normalized(to - from);
  // Widened as ribbons are, so that the band's height less 2 spans the width. A line without
  // length gives a quad without area, which Draw skips.
  const Vec2 side = Vec2(-along.y, along.x) * (width / 2 * band.Size().y / (band.Size().y - 2));
  Draw(band, {from - side, from + side, to + side, to - side}, {color});
}

void Painter::FillRounded(const Rect& rect, float radius, const Affine& place, const Paint& paint) {
  radius = std::min({radius, rect.Width() / 2, rect.Height() / 2});
  if (!(radius > 0)) return rect.Empty() ? void() : Fill(place.Corners(rect), paint);
  const Vec2 scale = place.Scale();
  const Picture& disc = StockPictures::Disc(radius * std::max(scale.x, scale.y));
  // Leaves a strip 2 wide in the middle of the disc to be stretched: a disc of 20 has corners of
  // 0.45, and the strip runs from 0.45 to 0.55.
  const float corner = 0.5f - 1 / disc.Size().x;
  DrawNineParts(disc, rect, {radius, radius, radius, radius}, {corner, corner, corner, corner}, place, paint);
}

// The quad's corners go bottom left, top left, top right, bottom right as the picture sees them,
// to match the order of `uvs`. `part` is the share of the picture to show, from 0 to 1 each way.
void Painter::Draw(const Picture& picture, const Quad& quad, const Paint& paint, const Rect& part) {
  const Color color = paint.color * tint;
  if (!(color.a > 0) || Hidden(BoundsOf(quad))) return;
  if (preparing) return KeepInAtlas(&picture);  // a glyph, say: in the atlas before it shows
  const auto add = [&](const Atlas::Place& place, Pixel pixel) {
    // Flush draws with the batch's texture, so it has to run before that is replaced.
    if (place.texture != batch->texture) Flush();
    batch->texture = place.texture;
    const Vec2 low = place.origin + place.extent * part.min;
    const Vec2 high = place.origin + place.extent * part.max;
    const Quad uvs{low, Vec2(low.x, high.y), high, Vec2(high.x, low.y)};
    const int first = static_cast<int>(batch->vertices.size());
    for (int i = 0; i < 4; ++i) batch->vertices.push_back({surfaceOrigin + Vec2(quad[i].x, -quad[i].y), pixel, uvs[i]});
    for (const int corner : {0, 1, 2, 0, 2, 3}) batch->indices.push_back(first + corner);
  };
  add(atlas.Find(picture), Premultiplied(color, paint.additive));
  // Ambient light is a second, additive quad of the picture's silhouette, laid over the first. It
  // takes the colour's alpha, so both fade together.
  if (HasAmbient(paint)) add(atlas.FindSilhouette(picture), Premultiplied(paint.ambient.WithAlpha(color.a), true));
}

void Painter::DrawTriangles(const Picture* picture, std::span<const Vertex> vertices, std::span<const int> indices,
                            const Affine& place, const Paint& paint) {
  if (preparing) return KeepInAtlas(picture ? picture : &StockPictures::Solid());
  const auto outside = [&](int index) { return static_cast<size_t>(index) >= vertices.size(); };
  // Checked before anything is added, so a bad call leaves the batch as it was. Negative indices
  // become huge in the cast and fail too.
  if (indices.size() % 3 != 0 || std::ranges::any_of(indices, outside)) {
    throw std::out_of_range("Triangles need three indices each, all of existing vertices");
  }
  const Color color = paint.color * tint;
  if (indices.empty() || !(color.a > 0)) return;
  const auto add = [&](const Atlas::Place& source, bool ambient) {
    if (source.texture != batch->texture) Flush();
    batch->texture = source.texture;
    const int first = static_cast<int>(batch->vertices.size());
    for (const Vertex& vertex : vertices) {
      const Vec2 position = place * vertex.position;
      const Color own = vertex.color * color;
      batch->vertices.push_back(
          {surfaceOrigin + Vec2(position.x, -position.y),
           Premultiplied(ambient ? paint.ambient.WithAlpha(own.a) : own, ambient || paint.additive),
           source.origin + source.extent * glm::clamp(vertex.uv, 0.0f, 1.0f)});
    }
    for (const int index : indices) batch->indices.push_back(first + index);
  };
  const Picture& drawn = picture ? *picture : StockPictures::Solid();
  add(atlas.Find(drawn), false);
  if (HasAmbient(paint)) add(atlas.FindSilhouette(drawn), true);
}

// A hidden picture that is ready keeps its place in the atlas, as it would if it were drawn, so that the atlas does not
// start afresh for the little that shows and fill up again when the rest comes back into view.
void Painter::KeepInAtlas(const Picture* ready) {
  if (ready && !preparingLater) atlas.Find(*ready);
}

// True of mirrored placements too, but not of quarter turns. The tolerance is relative, so it
// works at any scale.
bool Painter::Upright(const Affine& place) {
  return std::abs(place.x.y) <= 1e-5f * std::abs(place.x.x) && std::abs(place.y.x) <= 1e-5f * std::abs(place.y.y);
}

// Null when snapping is off, the placement is turned or the sprite offers no exact picture;
// callers then draw unsnapped.
const Picture* Painter::SnappedPicture(const Sprite& sprite, float scale, const Affine& place) const {
  return snapping && Upright(place) ? sprite.ExactPictureFor(scale) : nullptr;
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, const Affine& place, const Paint& paint,
                         const Rect& part) {
  if (!(paint.color.a > 0) || rect.Empty() || Hidden(place.Bounds(rect))) return;
  const float scale = RasterScale(rect.Size() * place.Scale() / sprite.Size());
  // Asks for the same scale and the same kind of raster as the drawing below would, so that the
  // one made ahead is the one looked up later.
  if (preparing) return KeepInAtlas(sprite.Prepare(scale, snapping && Upright(place), preparingLater));
  Rect area = rect;
  Affine toScreen = place;
  const Picture* exact = SnappedPicture(sprite, scale, place);
  if (exact) SnapToPixels(area, toScreen);
  Draw(exact ? *exact : sprite.PictureFor(scale), toScreen.Corners(PartOf(area, part)), paint, part);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, float borderScale, const Affine& place,
                         const Paint& paint) {
  const Borders& slice = sprite.Slice();
  if (!slice.Any()) return DrawSprite(sprite, rect, place, paint);
  if (!(paint.color.a > 0) || rect.Empty() || Hidden(place.Bounds(rect))) return;

  // Both ways alike, so that round corners stay round.
  if (slice.left + slice.right > 0) borderScale = std::min(borderScale, rect.Width() / (slice.left + slice.right));
  if (slice.top + slice.bottom > 0) borderScale = std::min(borderScale, rect.Height() / (slice.top + slice.bottom));
  const Vec2 placeScale = place.Scale();
  const float scale = RasterScale(placeScale * borderScale);
  const auto times = [](const Borders& borders, Vec2 factor) {
    return Borders{borders.left * factor.x, borders.top * factor.y, borders.right * factor.x,
                   borders.bottom * factor.y};
  };

  // An exact picture has one scale for both directions, so it suits only a placement that
  // stretches both alike.
  const bool even = std::abs(placeScale.x - placeScale.y) <= 1e-3f * placeScale.x;
  if (preparing) return KeepInAtlas(sprite.Prepare(scale, even && snapping && Upright(place), preparingLater));
  if (const Picture* exact = even ? SnappedPicture(sprite, scale, place) : nullptr) {
    Rect area = rect;
    Affine toScreen = place;
    SnapToPixels(area, toScreen);
    // Borders in the exact picture's own pixels, cut to whole ones so that corners are copied
    // pixel for pixel. For a sprite 32 wide with a picture of 40, a border of 7 becomes 8.75, then
    // 8, and ends at 8 / 40 = 0.2 of the picture.
    const Borders fine = times(slice, exact->Size() / sprite.Size());
    const Borders whole{std::floor(fine.left), std::floor(fine.top), std::floor(fine.right), std::floor(fine.bottom)};
    return DrawNineParts(*exact, area, whole, times(whole, 1.0f / exact->Size()), toScreen, paint);
  }
  DrawNineParts(sprite.PictureFor(scale), rect, times(slice, Vec2(borderScale)), times(slice, 1.0f / sprite.Size()),
                place, paint);
}

void Painter::DrawNineParts(const Picture& picture, const Rect& rect, const Borders& borders, const Borders& uvBorders,
                            const Affine& place, const Paint& paint) {
  // Borders too large for the rectangle are held at its far edge, which leaves empty cells to skip
  // and never cells that overlap.
  const Vec2 low = glm::min(rect.min + Vec2(borders.left, borders.bottom), rect.max);
  const Vec2 at[] = {rect.min, low, glm::max(rect.max - Vec2(borders.right, borders.top), low), rect.max};
  const Vec2 uv[] = {{0, 0}, {uvBorders.left, uvBorders.bottom}, {1 - uvBorders.right, 1 - uvBorders.top}, {1, 1}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect cell{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
      if (cell.Empty()) continue;
      Draw(picture, place.Corners(cell), paint, {{uv[column].x, uv[row].y}, {uv[column + 1].x, uv[row + 1].y}});
    }
  }
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& rect, Vec2 tileSize, const Affine& place,
                        const Paint& paint) {
  if (!(paint.color.a > 0) || rect.Empty() || Hidden(place.Bounds(rect))) return;
  // The clip is taken back into the rectangle's space, so that only tiles near the visible part
  // are visited. Under a turned placement this covers more than is seen, and Draw skips the
  // surplus.
  const Rect seen = rect.Intersection(place.Inverse().Bounds(Clip()));
  const Vec2 first = glm::floor((seen.min - rect.min) / tileSize);
  // With tiles of 10 and a visible stretch from 25 to 47, `first` is 2 and `count` is 5 - 2 = 3.
  const Vec2 count = glm::ceil((seen.max - rect.min) / tileSize) - first;
  // Written so that NaN fails as well. A count of kMostTiles or more draws nothing at all.
  if (!(count.x > 0 && count.y > 0 && count.x * count.y < kMostTiles)) return;

  if (preparing) {
    return KeepInAtlas(sprite.Prepare(RasterScale(tileSize * place.Scale() / sprite.Size()), false, preparingLater));
  }
  const Picture& picture = sprite.PictureFor(RasterScale(tileSize * place.Scale() / sprite.Size()));
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      const Vec2 index = first + Vec2(column, row);
      const Rect tile{rect.min + index * tileSize, glm::min(rect.min + (index + 1.0f) * tileSize, rect.max)};
      // Tiles at the far edges are cut off, and the picture with them: where 4 of 10 units remain,
      // 0.4 of it is shown, unsqueezed.
      if (!tile.Empty()) Draw(picture, place.Corners(tile), paint, {{0, 0}, glm::min(tile.Size() / tileSize, 1.0f)});
    }
  }
}

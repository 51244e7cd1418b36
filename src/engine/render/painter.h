#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/affine.h"
#include "engine/render/paint.h"
#include "engine/render/picture.h"

class Atlas;
class Sprite;
class Surface;
struct Borders;

// `part` is in fractions of `rect`.
inline Rect PartOf(const Rect& rect, const Rect& part) {
  return {rect.min + rect.Size() * part.min, rect.min + rect.Size() * part.max};
}

struct Vertex {
  Vec2 position;
  Vec2 uv;  // from (0, 0) at the picture's bottom left to (1, 1)
  Color color;
};

// Draws in call order, in screen pixels with the origin at the bottom left and y up. Everything is batched: only a new
// clip or a picture too large for the atlas starts another draw call.
//
// Where a call takes a `place`, its other lengths are local ones, which `place` takes to the screen.
class Painter {
 public:
  static inline const Rect kWhole{{0, 0}, {1, 1}};

  Painter(Surface& surface, Atlas& atlas);
  ~Painter();

  // Nothing is drawn outside the rectangle, nor outside those pushed before it.
  void PushClip(const Rect& rect);
  void PopClip();
  const Rect& Clip() const { return clips.back(); }

  void Fill(const Rect& rect, Color color) { Fill(Affine().Corners(rect), {color}); }
  void Fill(const Quad& quad, const Paint& paint);
  void DrawLine(Vec2 from, Vec2 to, float width, Color color);
  // With smooth edges. The radius is cut to what fits.
  void FillRounded(const Rect& rect, float radius, const Affine& place, const Paint& paint);

  // `part` is in the picture's uv. On whole pixels and at its own size a picture is copied exactly.
  void Draw(const Picture& picture, const Quad& quad, const Paint& paint = {}, const Rect& part = kWhole);
  // Three indices a triangle. Without a picture the triangles are plain. For a sprite, pass its `PictureFor`.
  void DrawTriangles(const Picture* picture, std::span<const Vertex> vertices, std::span<const int> indices,
                     const Affine& place = {}, const Paint& paint = {});

  // These rasterise the sprite as finely as it is drawn. A filled image shows a `part` of it in that part of `rect`.
  void DrawSprite(const Sprite& sprite, const Rect& rect, const Affine& place, const Paint& paint = {},
                  const Rect& part = kWhole);
  // `borderScale` is the local length of one of the sprite's pixels. Borders shrink to fit a small rectangle.
  void DrawSliced(const Sprite& sprite, const Rect& rect, float borderScale, const Affine& place,
                  const Paint& paint = {});
  // Repeats it from the bottom left corner.
  void DrawTiled(const Sprite& sprite, const Rect& rect, Vec2 tileSize, const Affine& place, const Paint& paint = {});

  // While on, as it is to begin with, upright sprites of a steady size are put on whole pixels, which keeps the
  // interface crisp. Cameras switch it off, so that the world glides. Answers what it was.
  bool SetSnapping(bool snap);

  // While on, nothing is drawn: the sprites that would be are rasterised ahead, on a thread of their own, at the sizes
  // they would be drawn. For what is hidden, so that it shows at once when it is not; `later` for what may be shown
  // some time, which waits for the rest. Answers what it was.
  bool SetPreparing(bool prepare, bool later = false);

  // Multiplies the colour of all that follows. Answers what it was.
  Color SetTint(Color value);

  // For whoever draws the frame. `topLeft` is where the screen's top left corner lies on the surface.
  void Begin(const Rect& screen, Vec2 topLeft);
  void End();
  int DrawCalls() const { return drawCalls; }
  int Triangles() const { return triangles; }

 private:
  struct Batch;

  bool Hidden(const Rect& bounds) const;
  static bool Upright(const Affine& place);
  const Picture* SnappedPicture(const Sprite& sprite, float scale, const Affine& place) const;
  void DrawNineParts(const Picture& picture, const Rect& rect, const Borders& borders, const Borders& uvBorders,
                     const Affine& place, const Paint& paint);
  void Flush();

  Surface& surface;
  Atlas& atlas;
  std::unique_ptr<Batch> batch;
  std::vector<Rect> clips;
  Vec2 surfaceOrigin;  // where the screen's origin lies on the surface, whose y points down
  Color tint;
  bool snapping = true;
  bool preparing = false;
  bool preparingLater = false;
  int drawCalls = 0;
  int triangles = 0;
};

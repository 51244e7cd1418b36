#pragma once

#include <optional>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

// How a sprite fills a size other than its own.
enum class SpriteMode { Stretched, Sliced, Tiled };

// A sprite in the world, with its pivot on the object.
class SpriteRenderer final : public Renderer {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  Rect Bounds() const override;

  const Shared<Sprite>& GetSprite() const { return sprite; }
  void SetSprite(Shared<Sprite> value);  // none draws nothing

  // In local units: the `size` that was set, else the sprite's shape at `height`, else 64 of its pixels a unit.
  Vec2 Size() const;
  // What it would be with another sprite, as a clip may give it.
  Vec2 SizeWith(const Sprite& other) const;
  void SetSize(Vec2 value);
  void SetHeight(float value);

  // About the pivot.
  bool FlipX() const { return flipX; }
  bool FlipY() const { return flipY; }
  void SetFlipX(bool value);

 private:
  void Draw(Painter& painter, const View& view) const override;

  float UnitsPerPixel() const;
  Rect LocalRect() const;
  Affine Placement() const;

  Shared<Sprite> sprite;
  float height = 0;  // of the sprite, and so of one tile; 0 for its natural one
  std::optional<Vec2> size;
  std::optional<Vec2> pivot;
  SpriteMode mode = SpriteMode::Stretched;
  bool flipX = false;
  bool flipY = false;
};

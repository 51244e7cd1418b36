#pragma once

#include <memory>
#include <span>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

// Below the painter, y points down and every colour is premultiplied by its alpha. One blend mode then serves both
// covering and adding (a colour with no alpha), and filtering cannot drag dark fringes out of transparent pixels.

struct SurfaceVertex {
  Vec2 position;
  Pixel color;
  Vec2 uv;
};

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class Texture {
 public:
  virtual ~Texture() = default;
  virtual void Write(int x, int y, const Bitmap& pixels) = 0;
};

// What triangles are drawn on. Its textures must go before it does.
class Surface {
 public:
  virtual ~Surface() = default;

  virtual std::unique_ptr<Texture> CreateTexture(int width, int height) = 0;

  virtual void Begin(int width, int height) = 0;  // all black
  virtual void Draw(const Texture& texture, std::span<const SurfaceVertex> vertices, std::span<const int> indices,
                    const PixelRect& clip) = 0;
  virtual Bitmap Read() = 0;  // before Present
  virtual void Present() = 0;
};

#pragma once

#include "engine/render/backend/surface.h"

// Draws as a graphics card does, but into memory. SDL's own software renderer cannot stand in for one: it has no
// premultiplied blending, and its triangles are neither filtered nor placed between pixels.
class MemorySurface : public Surface {
 public:
  std::unique_ptr<Texture> CreateTexture(int width, int height) override;

  void Begin(int width, int height) override;
  void Draw(const Texture& texture, std::span<const SurfaceVertex> vertices, std::span<const int> indices,
            const PixelRect& clip) override;
  Bitmap Read() override { return frame; }
  void Present() override {}

 protected:
  Bitmap frame;
};

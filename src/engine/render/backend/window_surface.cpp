/*
 * Puts frames into an SDL window in one of two ways. CreateWindowSurface tries whether the
 * renderer accepts premultiplied blending: if so, CardSurface passes the triangles on to SDL; if
 * not, CopiedSurface draws them in memory and uploads the finished frame on Present. Both own the
 * renderer, and both use CardTexture for textures on it.
 */
#include "engine/render/backend/window_surface.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/render/backend/memory_surface.h"

namespace {

using RendererPointer = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// Gives source + target * (1 - source alpha). The source is not multiplied by its alpha again, so
// a colour with alpha 0 is purely added.
SDL_BlendMode Premultiplied() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

class CardTexture final : public Texture {
 public:
  // RGBA32 names the byte order r, g, b, a on any machine, which is the layout of Pixel. When this
  // throws, the destructor does not run, and there is no texture to destroy.
  CardTexture(SDL_Renderer* renderer, int width, int height, SDL_BlendMode blend)
      : texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height)) {
    if (!texture) Fail("Cannot make a texture");
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  // A copy would destroy the same SDL texture twice.
  CardTexture(const CardTexture&) = delete;
  ~CardTexture() override { SDL_DestroyTexture(texture); }

  void Write(int x, int y, const Bitmap& pixels) override {
    const SDL_Rect area{x, y, pixels.width, pixels.height};
    SDL_UpdateTexture(texture, &area, pixels.pixels.data(), pixels.width * static_cast<int>(sizeof(Pixel)));
  }

  SDL_Texture* const texture;
};

class CardSurface final : public Surface {
 public:
  explicit CardSurface(RendererPointer renderer) : renderer(std::move(renderer)) {}

  std::unique_ptr<Texture> CreateTexture(int width, int height) override {
    return std::make_unique<CardTexture>(renderer.get(), width, height, Premultiplied());
  }

  void Begin(int width, int height) override {
    // Kept for Read, which fetches exactly this area.
    area = {0, 0, width, height};
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer.get());
  }

  void Draw(const Texture& texture, std::span<const SurfaceVertex> vertices, std::span<const int> indices,
            const PixelRect& clip) override {
    const SDL_Rect scissor{clip.x, clip.y, clip.width, clip.height};
    SDL_RenderSetClipRect(renderer.get(), &scissor);
    // There must be at least one vertex, as the pointers below start from the first.
    const SurfaceVertex& first = vertices.front();
    constexpr int kStride = sizeof(SurfaceVertex);
    // SDL steps through the vertices in place: each pointer marks a field of the first vertex, and
    // the stride leads to the same field of the next. The colour cast works because Pixel holds
    // its four bytes in the order of SDL_Color.
    SDL_RenderGeometryRaw(renderer.get(), static_cast<const CardTexture&>(texture).texture, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                          static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()),
                          sizeof(int));
  }

  Bitmap Read() override {
    Bitmap frame(area.w, area.h);
    if (SDL_RenderReadPixels(renderer.get(), &area, SDL_PIXELFORMAT_RGBA32, frame.pixels.data(),
                             area.w * static_cast<int>(sizeof(Pixel))) != 0) {
      Fail("Cannot read the window's pixels");
    }
    // The frame counts as opaque, whatever alpha the renderer kept.
    for (Pixel& pixel : frame.pixels) pixel.a = 255;
    return frame;
  }

  void Present() override { SDL_RenderPresent(renderer.get()); }

 private:
  RendererPointer renderer;
  SDL_Rect area{};
};

class CopiedSurface final : public MemorySurface {
 public:
  explicit CopiedSurface(RendererPointer renderer) : renderer(std::move(renderer)) {}

  void Begin(int width, int height) override {
    // This must come before the base class's Begin, which changes the frame's size and would make
    // the two always match.
    if (width != frame.width || height != frame.height) {
      copy = std::make_unique<CardTexture>(renderer.get(), width, height, SDL_BLENDMODE_NONE);
    }
    MemorySurface::Begin(width, height);
  }

  void Present() override {
    copy->Write(0, 0, frame);
    // With no rectangles given, the whole texture covers the whole window; its blend mode NONE
    // replaces what was there.
    SDL_RenderCopy(renderer.get(), copy->texture, nullptr, nullptr);
    SDL_RenderPresent(renderer.get());
  }

 private:
  RendererPointer renderer;
  // Declared after the renderer so that it is destroyed first; destroying a renderer also frees
  // its textures.
  std::unique_ptr<CardTexture> copy;
};

}  // namespace

std::unique_ptr<Surface> CreateWindowSurface(SDL_Window* window) {
  RendererPointer renderer(SDL_CreateRenderer(window, -1, 0), SDL_DestroyRenderer);
  if (!renderer) Fail("Cannot draw to the window");
  // SDL returns an error for a blend mode that the renderer does not support, so setting it serves
  // as the test. The next line undoes it.
  const bool blends = SDL_SetRenderDrawBlendMode(renderer.get(), Premultiplied()) == 0;
  SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
  if (blends) return std::make_unique<CardSurface>(std::move(renderer));
  return std::make_unique<CopiedSurface>(std::move(renderer));
}

Vec2 DrawableSize(SDL_Window* window) {
  int width = 0;
  int height = 0;
  // Finds the renderer that CreateWindowSurface made for this window, which is why the surface
  // must exist first.
  SDL_GetRendererOutputSize(SDL_GetRenderer(window), &width, &height);
  return {width, height};
}

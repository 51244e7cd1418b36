/*
 * Rasterises textured triangles on the CPU into the frame bitmap. Draw cuts the clip down to the
 * frame and hands each triple of vertices to FillTriangle, which walks the covered rows, samples
 * the texture and blends the result. Coverage is decided in whole subpixels, while texture
 * position and colour are interpolated in floats. Begin must run before Draw, as it sizes and
 * clears the frame.
 */
#include "engine/render/backend/memory_surface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <stdexcept>

namespace {

constexpr int64_t kSubpixels = 256;
// At this limit a coordinate is 2.56e8 subpixels, and the sums in FirstColumn stay near 4e17,
// under the 9.2e18 that int64_t holds.
constexpr float kFarthest = 1e6f;  // pixels; keeps the edge arithmetic inside 64 bits

Vec4 Channels(Pixel pixel) { return {pixel.r, pixel.g, pixel.b, pixel.a}; }

class MemoryTexture final : public Texture {
 public:
  // Zeroed as the system hands out memory, so that a large page costs only what is written into it.
  MemoryTexture(int width, int height)
      : width(width), height(height), texels(static_cast<Pixel*>(std::calloc(static_cast<size_t>(width) * height, 4))) {
    static_assert(sizeof(Pixel) == 4);
    if (!texels) throw std::bad_alloc();
  }

  void Write(int x, int y, const Bitmap& pixels) override {
    if (x < 0 || y < 0 || x + pixels.width > width || y + pixels.height > height) {
      throw std::out_of_range("Texels written outside the texture");
    }
    for (int row = 0; row < pixels.height; ++row) {
      std::copy_n(&pixels.pixels[static_cast<size_t>(row) * pixels.width], pixels.width, Row(y + row) + x);
    }
  }

  Vec2 Size() const { return {width, height}; }

  // Bilinear, with the centre of the first texel at (0, 0).
  Vec4 Sample(Vec2 at) const {
    // The clamp repeats the border texels outside the texture and keeps both numbers at zero or
    // above, where the casts below round down.
    at = glm::clamp(at, Vec2(0), Size() - 1.0f);
    const int x = static_cast<int>(at.x);
    const int y = static_cast<int>(at.y);
    const Pixel* upper = Row(y) + x;
    const Pixel* lower = y + 1 < height ? upper + width : upper;
    // This is 0 in the last column, so the texel is mixed with itself and not with one from the
    // next row.
    const int right = x + 1 < width;
    if (upper[0] == upper[right] && upper[0] == lower[0] && upper[0] == lower[right]) return Channels(*upper);
    return glm::mix(glm::mix(Channels(upper[0]), Channels(upper[right]), at.x - x),
                    glm::mix(Channels(lower[0]), Channels(lower[right]), at.x - x), at.y - y);
  }

 private:
  struct Free {
    void operator()(Pixel* texels) const { std::free(texels); }
  };

  Pixel* Row(int y) const { return texels.get() + static_cast<size_t>(y) * width; }

  int width;
  int height;
  std::unique_ptr<Pixel[], Free> texels;
};

struct Point {
  int64_t x;
  int64_t y;
};

// Division truncates towards zero, so only a positive remainder needs the extra one: 7 / 2 gives
// 4, and -3 / 2 gives -1. The divisor must be positive.
int64_t CeilDivide(int64_t value, int64_t divisor) { return value / divisor + (value % divisor > 0); }

// The first row or column whose centre lies at or after the coordinate. A pixel on an edge that two triangles share
// thus belongs to exactly one of them.
int64_t FirstPixel(int64_t coordinate) { return CeilDivide(coordinate - kSubpixels / 2, kSubpixels); }

// Finds the edge's x at this y, multiplied through by the height so that a single whole-number
// division rounds it. An edge from (0, 0) to (512, 512) at y = 128 gives column 0, whose centre
// lies right on it. Bottom must lie below top.
int64_t FirstColumn(Point top, Point bottom, int64_t y) {
  const int64_t height = bottom.y - top.y;
  return CeilDivide((top.x - kSubpixels / 2) * height + (bottom.x - top.x) * (y - top.y), height * kSubpixels);
}

// A value that changes evenly over a triangle.
template <class Value>
struct Slope {
  // The area is twice the triangle's and signed; its sign cancels out, so either winding works.
  // With offsets (2, 0) and (0, 2), area 4 and values 0, 10, 0, alongX is 5 and alongY is 0.
  Slope(Value first, Value second, Value third, Vec2 toSecond, Vec2 toThird, float area)
      : start(first),
        alongX(((second - first) * toThird.y - (third - first) * toSecond.y) / area),
        alongY(((third - first) * toSecond.x - (second - first) * toThird.x) / area) {}

  Value At(Vec2 offset) const { return start + alongX * offset.x + alongY * offset.y; }

  Value start;
  Value alongX;
  Value alongY;
};

void Blend(Pixel& target, Vec4 source) {
  // The added half makes the casts round to nearest. The clamp catches sums over 255, which added
  // light can reach.
  const Vec4 sum = glm::clamp(source + Channels(target) * (1 - source.a / 255) + 0.5f, 0.0f, 255.0f);
  target = {static_cast<uint8_t>(sum.r), static_cast<uint8_t>(sum.g), static_cast<uint8_t>(sum.b), 255};
}

void FillTriangle(Bitmap& frame, const MemoryTexture& texture, std::array<SurfaceVertex, 3> corners,
                  const PixelRect& clip) {
  for (const SurfaceVertex& corner : corners) {
    // Written as a negation so that NaN is refused too.
    if (!(std::abs(corner.position.x) < kFarthest && std::abs(corner.position.y) < kFarthest)) return;
  }
  std::ranges::sort(corners, {}, [](const SurfaceVertex& corner) { return corner.position.y; });
  const auto fixed = [](Vec2 at) { return Point{std::lround(at.x * kSubpixels), std::lround(at.y * kSubpixels)}; };
  const auto& [a, b, c] = corners;
  const Point top = fixed(a.position);
  const Point middle = fixed(b.position);
  const Point bottom = fixed(c.position);

  const Vec2 toB = b.position - a.position;
  const Vec2 toC = c.position - a.position;
  const float area = toB.x * toC.y - toB.y * toC.x;
  if (std::abs(area) < 1e-6f) return;
  const Vec2 size = texture.Size();
  // Half a texel comes off because Sample counts from texel centres: u = 0.5 across 4 texels
  // becomes 1.5, midway between texels 1 and 2.
  const Slope<Vec2> texel(a.uv * size - 0.5f, b.uv * size - 0.5f, c.uv * size - 0.5f, toB, toC, area);
  const Slope<Vec4> color(Channels(a.color) / 255.0f, Channels(b.color) / 255.0f, Channels(c.color) / 255.0f, toB, toC,
                          area);

  const int64_t endRow = std::min<int64_t>(FirstPixel(bottom.y), clip.y + clip.height);
  for (int64_t row = std::max<int64_t>(FirstPixel(top.y), clip.y); row < endRow; ++row) {
    const int64_t y = row * kSubpixels + kSubpixels / 2;
    const int64_t longSide = FirstColumn(top, bottom, y);
    // Row centres here satisfy top.y <= y < bottom.y, so the edge chosen has a height above zero,
    // as FirstColumn needs.
    const int64_t shortSide = y < middle.y ? FirstColumn(top, middle, y) : FirstColumn(middle, bottom, y);
    const int64_t first = std::max<int64_t>(std::min(longSide, shortSide), clip.x);
    const int64_t end = std::min<int64_t>(std::max(longSide, shortSide), clip.x + clip.width);
    for (int64_t column = first; column < end; ++column) {
      const Vec2 offset = Vec2(column, row) + 0.5f - a.position;
      const Vec4 sample = texture.Sample(texel.At(offset));
      // The sample's alpha is tested and not the product's, since a vertex colour without alpha
      // still adds light.
      if (sample.a > 0) Blend(frame.pixels[row * frame.width + column], sample * color.At(offset));
    }
  }
}

}  // namespace

std::unique_ptr<Texture> MemorySurface::CreateTexture(int width, int height) {
  return std::make_unique<MemoryTexture>(width, height);
}

void MemorySurface::Begin(int width, int height) {
  frame.width = width;
  frame.height = height;
  frame.pixels.assign(static_cast<size_t>(width) * height, {0, 0, 0, 255});
}

void MemorySurface::Draw(const Texture& texture, std::span<const SurfaceVertex> vertices, std::span<const int> indices,
                         const PixelRect& clip) {
  // The pixel writes are unchecked and rely on this intersection. A clip at x = -10 of width 30
  // becomes x = 0, width 20; a negative width leaves the loops empty.
  PixelRect inside{std::max(clip.x, 0), std::max(clip.y, 0)};
  inside.width = std::min(clip.x + clip.width, frame.width) - inside.x;
  inside.height = std::min(clip.y + clip.height, frame.height) - inside.y;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    FillTriangle(frame, static_cast<const MemoryTexture&>(texture),
                 {vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]}, inside);
  }
}

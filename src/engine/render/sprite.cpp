#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <list>
#include <stdexcept>

#include "engine/core/time.h"
#include "engine/render/backend/svg_document.h"

namespace {

constexpr size_t kRasterBudget = 40 << 20;  // bytes
constexpr float kLongestSide = 2048;        // pixels; every graphics card takes this
// A small drawing blown up further than this is a glow or a shade, which filtering serves as well.
constexpr float kLongestEnlargedSide = 1024;
constexpr float kShortestSide = 8;
// The ladder's steps are half an octave apart, so that a raster shrinks by less than bilinear filtering can cover.
constexpr float kStepsPerOctave = 2;
constexpr float kStepTolerance = 0.1f;  // of a step: a scale just above a rung still takes it
constexpr int kOffLadder = std::numeric_limits<int>::min();

struct Raster {
  Picture picture;
  int step;
  uint64_t lastDrawn;
};

size_t BytesOf(const Raster& raster) { return raster.picture.Pixels().pixels.size() * sizeof(Pixel); }

struct Cache {
  std::vector<std::list<Raster>*> sprites;
  Sprite::RasterStats stats;
  uint64_t drawnFrame = 0;
};

Cache& TheCache() {
  static Cache& cache = *new Cache;
  return cache;
}

// Tells a scale that is at rest from one that is being animated.
class ScaleHistory {
 public:
  // Without a frame just before to go by, as in a screenshot, every scale is taken to be at rest.
  bool NoteAndTellIfSteady(float scale) {
    if (frame != Time::FrameCount()) {
      before.swap(now);
      now.clear();
      if (frame + 1 != Time::FrameCount()) before.clear();
      frame = Time::FrameCount();
    }
    const auto same = [&](float other) { return std::abs(other - scale) <= scale * 2e-5f; };
    if (std::ranges::none_of(now, same)) now.push_back(scale);
    return before.empty() || std::ranges::any_of(before, same);
  }

 private:
  int frame = -1;
  std::vector<float> now;
  std::vector<float> before;
};

}  // namespace

struct Sprite::Source {
  explicit Source(const std::string& text) : document(text) { TheCache().sprites.push_back(&rasters); }
  ~Source() {
    for (const Raster& raster : rasters) TheCache().stats.bytes -= BytesOf(raster);
    std::erase(TheCache().sprites, &rasters);
  }

  SvgDocument document;
  std::list<Raster> rasters;
  ScaleHistory history;
};

// Until it is decoded it is one transparent pixel.
Sprite::Sprite() : source(std::make_unique<Source>(R"(<svg width="1" height="1"/>)")) {}
Sprite::~Sprite() = default;

void Sprite::Decode(std::string bytes) {
  source = std::make_unique<Source>(bytes);
  size = source->document.Size();
  if (const auto point = source->document.Numbers("data-pivot", 2); !point.empty()) {
    pivot = {point[0] / size.x, 1 - point[1] / size.y};
  }
  if (const auto sides = source->document.Numbers("data-slice", 4); !sides.empty()) {
    if (std::ranges::min(sides) < 0 || sides[0] + sides[2] > size.x || sides[1] + sides[3] > size.y) {
      throw std::runtime_error("data-slice does not fit inside the drawing");
    }
    slice = {sides[0], sides[1], sides[2], sides[3]};
  }
}

Bitmap Sprite::Pixels() const { return Pixels(Math::RoundToInt(size.x), Math::RoundToInt(size.y)); }

Bitmap Sprite::Pixels(int width, int height) const {
  return source->document.Rasterise(std::max(width, 1), std::max(height, 1));
}

const Picture& Sprite::PictureFor(float scale) const {
  const float side = std::max(size.x, size.y);
  const float finest = Math::Clamp(2 * side, kLongestEnlargedSide, kLongestSide) / side;
  const float wanted = std::min(std::max(kShortestSide / side, scale), finest);
  const int step = static_cast<int>(std::ceil(std::log2(wanted) * kStepsPerOctave - kStepTolerance));
  for (Raster& raster : source->rasters) {
    if (raster.step != step) continue;
    raster.lastDrawn = TheCache().drawnFrame;
    return raster.picture;
  }
  return RasterAt(std::min(std::exp2(step / kStepsPerOctave), finest), step);
}

const Picture* Sprite::ExactPictureFor(float scale) const {
  const float side = std::max(size.x, size.y);
  if (!(side * scale <= Math::Clamp(2 * side, kLongestEnlargedSide, kLongestSide))) return nullptr;
  return source->history.NoteAndTellIfSteady(scale) ? &RasterAt(scale, kOffLadder) : nullptr;
}

const Picture& Sprite::RasterAt(float scale, int step) const {
  Cache& cache = TheCache();
  const Vec2 pixels = glm::max(glm::round(size * scale), 1.0f);
  std::list<Raster>& rasters = source->rasters;
  auto raster = std::ranges::find_if(rasters, [&](const Raster& made) { return made.picture.Size() == pixels; });
  if (raster == rasters.end()) {
    raster = rasters.insert(raster, {Picture(Pixels(static_cast<int>(pixels.x), static_cast<int>(pixels.y))), step});
    ++cache.stats.made;
    cache.stats.bytes += BytesOf(*raster);
  }
  if (step != kOffLadder) raster->step = step;
  raster->lastDrawn = cache.drawnFrame;
  return raster->picture;
}

Sprite::RasterStats Sprite::Rasters() { return TheCache().stats; }

void Sprite::TrimRasters() {
  Cache& cache = TheCache();
  while (cache.stats.bytes > kRasterBudget) {
    uint64_t oldest = cache.drawnFrame;
    for (const auto* rasters : cache.sprites) {
      for (const Raster& raster : *rasters) oldest = std::min(oldest, raster.lastDrawn);
    }
    if (oldest == cache.drawnFrame) break;
    for (auto* rasters : cache.sprites) {
      rasters->remove_if([&](const Raster& raster) {
        if (raster.lastDrawn == oldest) cache.stats.bytes -= BytesOf(raster);
        return raster.lastDrawn == oldest;
      });
    }
  }
  ++cache.drawnFrame;
}

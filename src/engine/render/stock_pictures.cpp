#include "engine/render/stock_pictures.h"

#include <cmath>
#include <map>

namespace {

constexpr Pixel kWhite{255, 255, 255, 255};

// Whole pixels while they can be told apart, and coarser steps above.
int SizeClass(float pixels) {
  if (!(pixels > 1)) return 1;
  const int whole = static_cast<int>(std::ceil(std::min(pixels, 128.0f)));
  return whole <= 16 ? whole : (whole + 7) / 8 * 8;
}

}  // namespace

const Picture& StockPictures::Solid() {
  static const Picture solid(Bitmap(1, 1, kWhite));
  return solid;
}

const Picture& StockPictures::Disc(float radius) {
  static std::map<int, Picture> discs;
  const int size = SizeClass(radius);
  if (const auto found = discs.find(size); found != discs.end()) return found->second;
  // The two middle rows and columns are straight, so that stretching them gives straight sides.
  Bitmap bitmap(2 * size + 2, 2 * size + 2, kWhite);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const Vec2 offset = glm::max(glm::abs(Vec2(x, y) - (size + 0.5f)) - 1.0f, 0.0f);
      bitmap.At(x, y).a = ChannelByte(size + 0.5f - glm::length(offset));
    }
  }
  return discs.emplace(size, std::move(bitmap)).first->second;
}

const Picture& StockPictures::Band(float width) {
  static std::map<int, Picture> bands;
  const int size = SizeClass(width);
  if (const auto found = bands.find(size); found != bands.end()) return found->second;
  Bitmap bitmap(1, size + 2, kWhite);
  bitmap.At(0, 0).a = bitmap.At(0, size + 1).a = 0;
  return bands.emplace(size, std::move(bitmap)).first->second;
}

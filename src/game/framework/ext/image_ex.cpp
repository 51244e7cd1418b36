/*
 * Packs colours into integers and back, sets an image's alpha and fill, and averages the pixels of
 * bitmaps and sprites. Both averages share one helper and differ in the alpha a pixel must exceed
 * to count.
 */
#include "game/framework/ext/image_ex.h"

#include "engine/canvas/image.h"
#include "engine/render/sprite.h"

namespace Quorvel::ImageEx {
namespace {

Color AverageAbove(const Bitmap& bitmap, float alpha) {
  glm::dvec4 sum(0);
  int count = 0;
  for (const Pixel pixel : bitmap.pixels) {
    if (pixel.ToColor().a <= alpha) continue;
    sum += glm::dvec4(pixel.r, pixel.g, pixel.b, pixel.a);
    ++count;
  }
  if (count == 0) return Color::White();
  const Vec4 mean = sum / (255.0 * count);
  return {mean.r, mean.g, mean.b, mean.a};
}

}  // namespace

// Alpha is widened to unsigned first, because shifting 128 or more by 24 would reach the sign bit
// of an int.
uint32_t ToUint(Pixel color) { return color.r | color.g << 8 | color.b << 16 | static_cast<uint32_t>(color.a) << 24; }

Pixel ToByteColor(uint32_t value) {
  const auto byte = [&](int index) { return static_cast<uint8_t>(value >> 8 * index); };
  return {byte(0), byte(1), byte(2), byte(3)};
}

Ref<Image> SetColorAlpha(Ref<Image> image, float value) {
  image->SetAlpha(value);
  return image;
}

Ref<Image> SetFillAmount(Ref<Image> image, double value, double max) {
  // A value of 5 out of 20 fills 0.25; results outside 0 to 1 are clamped.
  image->SetFillAmount(static_cast<float>(Math::Clamp(value / max, 0, 1)));
  return image;
}

// No alpha is as low as -1, so even fully transparent pixels count.
Color GetAverageColor(const Bitmap* texture) { return texture ? AverageAbove(*texture, -1) : Color::White(); }

Color GetAverageColor(const Shared<Sprite>& sprite) {
  return sprite ? AverageAbove(sprite->Pixels(), 0.1f) : Color::White();
}

}  // namespace Quorvel::ImageEx

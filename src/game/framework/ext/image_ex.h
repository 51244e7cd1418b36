#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/core/shared.h"
#include "engine/render/bitmap.h"

class Image;
class Sprite;

namespace Quorvel::ImageEx {

// Red is the lowest byte and alpha the highest.
uint32_t ToUint(Pixel color);
Pixel ToByteColor(uint32_t value);

Ref<Image> SetColorAlpha(Ref<Image> image, float value);
Ref<Image> SetFillAmount(Ref<Image> image, double value, double max);

// Opaque white when there is nothing to average. Of a sprite, only pixels with an alpha above 0.1 count.
Color GetAverageColor(const Bitmap* texture);
Color GetAverageColor(const Shared<Sprite>& sprite);

}  // namespace Quorvel::ImageEx

#pragma once

#include "engine/render/picture.h"

// White shapes that are drawn without a sprite. They last for the run.
namespace StockPictures {

const Picture& Solid();
// Four quarter circles, fine enough for that radius in pixels, with a straight cross two pixels wide between them.
const Picture& Disc(float radius);
// Opaque but for its top and bottom rows, which smooth the edges of a band about that many pixels wide.
const Picture& Band(float width);

}  // namespace StockPictures

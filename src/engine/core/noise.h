#pragma once

namespace Noise {

// Smooth gradient noise in [0, 1], with about one hill per unit. It is 0.5 where both coordinates are whole.
float Perlin(float x, float y);

}  // namespace Noise

#pragma once

#include "engine/core/math.h"

class RandomGenerator;

namespace Varrow::Utils {

// Spawn points, up to `thickness` to either side of the edge. Equal seeds give equal points.
Vec3 GetRandomCircleEdgePosition(RandomGenerator& generator, float radius, float thickness);
Vec3 GetRandomRectangleTopDownEdgePosition(RandomGenerator& generator, float x1, float x2, float y1, float y2,
                                           float thickness);
Vec3 GetRandomRectangleEdgePosition(RandomGenerator& generator, float x1, float x2, float y1, float y2,
                                    float thickness);
// On the circle, in the direction's quadrant.
Vec3 GetRandomCirclePositionByDirection(RandomGenerator& generator, float radius, Vec3 direction);

}  // namespace Varrow::Utils

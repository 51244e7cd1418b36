#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

class RandomGenerator;

namespace Varrow::Utils {

// Draws indexes by weight from the shared source; none comes twice before all have come once. The draw runs from 1,
// so weights must be large whole numbers: the first loses 1. When only weights of 0 are left it gives index 0.
std::vector<int> GetRandomlyIndexes(int count, const std::vector<float>& weights);

// Spawn points, up to `thickness` to either side of the edge. Equal seeds give equal points.
Vec3 GetRandomCircleEdgePosition(RandomGenerator& generator, float radius, float thickness);
Vec3 GetRandomRectangleTopDownEdgePosition(RandomGenerator& generator, float x1, float x2, float y1, float y2,
                                           float thickness);
Vec3 GetRandomRectangleEdgePosition(RandomGenerator& generator, float x1, float x2, float y1, float y2,
                                    float thickness);
// On the circle, in the direction's quadrant.
Vec3 GetRandomCirclePositionByDirection(RandomGenerator& generator, float radius, Vec3 direction);

// "1d 0h 00m", "1h 02m" or "01m 05s". A time that has run out reads "00m 00s".
std::string GetFormattedTextTime(float seconds);

// From 0 to 1 along a bar on which the ascending thresholds are evenly spaced.
float CalculateProgress(const std::vector<int>& sections, int points);

}  // namespace Varrow::Utils

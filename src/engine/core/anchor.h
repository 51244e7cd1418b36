#pragma once

#include "engine/core/math.h"

// Nine places in a box, in reading order.
enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// As fractions of the box, from its bottom left.
constexpr Vec2 FractionOf(Anchor anchor) {
  const int index = static_cast<int>(anchor);
  return {static_cast<float>(index % 3) / 2, 1 - static_cast<float>(index / 3) / 2};
}

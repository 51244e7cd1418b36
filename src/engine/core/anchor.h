#pragma once

#include "engine/core/math.h"

// Nine places in a box, in reading order.
enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// As fractions of the box, from its bottom left.
constexpr Vec2 FractionOf(Anchor anchor) {
  const int index = static_cast<int>(anchor);
  const int column = index % 3;
  const int row = index / 3;
  return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

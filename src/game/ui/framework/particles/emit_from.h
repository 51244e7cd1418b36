#pragma once

#include "engine/core/math.h"

namespace Quorvel::Widgets {

// Whether particles start anywhere inside a shape, or on its rim.
enum class EmitFrom { Volume = 0, Eadge = 1 };

// A random point of a shape around the origin.
Vec2 RandomInEllipse(EmitFrom from, Vec2 halfSize);
Vec2 RandomInBox(EmitFrom from, Vec2 halfSize);

}  // namespace Quorvel::Widgets

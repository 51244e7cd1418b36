#pragma once

#include "engine/scene/node.h"

namespace Varrow {

// The object of a player whom the controller draws anew at each call.
Ref<Node> RandomPlayerNode();
// A unit vector, or zero for a player who stands right there.
Vec3 DirectionToRandomPlayer(Vec3 from);

}  // namespace Varrow

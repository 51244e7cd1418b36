#pragma once

#include "engine/scene/scene.h"

namespace Varrow {

// Inside the fight's fence, or else wherever the arena says.
Vec3 RandomFightSpot();

// Warns of something that is about to happen there.
void MarkGround(const Template<Node>& marker, Vec3 position, float seconds);

}  // namespace Varrow

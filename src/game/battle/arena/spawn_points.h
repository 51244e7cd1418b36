#pragma once

#include "engine/core/math.h"

class RandomGenerator;

namespace Model {
struct GeneralWaveConfig;
}

namespace Varrow {

Vec3 PlayerPosition();  // the local player's

// A point on the edge of the area, as the running level's kind of arena lays it around someone at `center`: a ring that
// follows them, the arena's own rectangle, or the corridor's width above or below them.
Vec3 DrawSpawnPoint(RandomGenerator& random, const Model::GeneralWaveConfig& area, Vec3 center);

}  // namespace Varrow

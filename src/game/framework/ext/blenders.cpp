/*
 * Moves each `current` a step closer to its destination per call, and snaps it there once it is
 * near enough, so that later calls answer false until a new destination is set.
 */
#include "game/framework/ext/blenders.h"

namespace Quorvel {

bool BlenderValue::Update(float deltaTime) {
  if (Math::Approximately(current, destination)) return false;
  // From 0 to 10 at speed 2, a step of 0.1 s gives 2, and the next gives 3.6.
  current = Math::Lerp(current, destination, speed * deltaTime);
  if (Math::Approximately(current, destination)) current = destination;
  return true;
}

const BlenderVec2 BlenderVec2::zero(0, 0, 1, BlendMode::Acceleration);
const BlenderVec2 BlenderVec2::one(1, 1, 1, BlendMode::Acceleration);

// Returns a copy; changes to that copy do not reach this blender.
BlenderVec2 BlenderVec2::Setup(Vec2 init) {
  destination = current = init;
  return *this;
}

bool BlenderVec2::Update(float deltaTime) {
  const auto arrived = [this](int axis) { return Math::Approximately(current[axis], destination[axis]); };
  if (arrived(0) && arrived(1)) return false;
  const float step = speed * deltaTime;
  current = blendMode == BlendMode::StaticSpeed ? Math::MoveTowards(current, destination, step)
                                                : Math::Lerp(current, destination, step);
  // Each axis snaps by itself, as one may arrive before the other.
  for (const int axis : {0, 1}) {
    if (arrived(axis)) current[axis] = destination[axis];
  }
  return true;
}

const BlenderVec3 BlenderVec3::zero(0, 0, 0, 1);
const BlenderVec3 BlenderVec3::one(1, 1, 1, 1);

bool BlenderVec3::Update(float deltaTime) {
  const Vec3 gap = value - current;
  if (glm::dot(gap, gap) < 1e-10f) return false;
  // The snap distance is the frame time, whatever the speed: at 0.02 s, a gap of 0.02 or less
  // closes at once.
  current = glm::length(gap) <= deltaTime ? value : current + gap * speed * deltaTime;
  return true;
}

}  // namespace Quorvel

/*
 * Rotates and aims vectors in the xy plane, bounces directions off shapes and tests positions
 * against the main camera's view.
 */
#include "game/data/helpers/vectors_2d.h"

#include <cmath>

#include "engine/physics/shape.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace ExtensionMethods {

Vec3 RotateXY(Vec3 vector, float angle, bool clockwise) {
  const float radians = angle * Math::kDegToRad;
  // A positive turn is counterclockwise, so a clockwise one is the rest of the full circle: (1, 0)
  // by 90 clockwise turns by 270 and gives (0, -1).
  const float turn = clockwise ? 2 * Math::kPi - radians : radians;
  const float cos = std::cos(turn);
  const float sin = std::sin(turn);
  return {vector.x * cos - vector.y * sin, vector.x * sin + vector.y * cos, vector.z};
}

void LookAtDirection2D(Node& node, Vec3 direction) { node.SetUp(ToXY(direction)); }

Vec3 CollisionBounce2D(const Node& node, Vec3 direction, const Shape& obstacle) {
  const Vec2 position = ToXY(node.Position());
  // The normal points from the obstacle's closest point to the node. Its larger component picks
  // the axis to flip, and a tie flips x.
  const Vec2 normal = Math::Normalized(position - obstacle.ClosestPoint(position));
  if (std::abs(normal.y) > std::abs(normal.x)) return {direction.x, -direction.y, direction.z};
  return {-direction.x, direction.y, direction.z};
}

bool IsOutOffScreen(const Node& node) {
  const Vec3 point = Camera::Main()->WorldToViewport(node.Position());
  return point.x <= 0 || point.x >= 1 || point.y <= 0 || point.y >= 1;
}

}  // namespace ExtensionMethods

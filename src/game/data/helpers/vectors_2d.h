#pragma once

#include "engine/core/math.h"
#include "engine/scene/layers.h"

class Node;
class Shape;

namespace ExtensionMethods {

Vec3 RotateXY(Vec3 vector, float angle, bool clockwise);  // by degrees
inline Vec2 ToXY(Vec3 vector) { return {vector.x, vector.y}; }
inline Vec3 ToXY(Vec3 vector, float z) { return {vector.x, vector.y, z}; }
inline bool Contains(LayerMask mask, int layer) { return mask.Has(layer); }

// Turns the node's up to the direction.
void LookAtDirection2D(Node& node, Vec3 direction);
// Flips y for an obstacle above or below the node, and x for any other.
Vec3 CollisionBounce2D(const Node& node, Vec3 direction, const Shape& obstacle);
// The edge of the main camera's view counts as outside.
bool IsOutOffScreen(const Node& node);

}  // namespace ExtensionMethods

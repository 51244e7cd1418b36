#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/layers.h"

class Node;
class Shape;

namespace ExtensionMethods {

// 950, 1.2K, 1.05M, 2.147B.
std::string ToKMB(int number);
// The same, cut to three digits where decimals allow: 1.05M, 2.14B, 123K.
std::string ToKMB(int64_t number);
// Cuts decimals until three characters are left beside the point: "12.34" gives "12.3", "123.4" gives "123".
std::string CleanNumber(std::string_view number);
// The amount after a price's currency sign; 0 when there is none.
float CurrencyToValue(std::string_view price);

int64_t Lerp(int64_t from, int64_t to, float t);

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

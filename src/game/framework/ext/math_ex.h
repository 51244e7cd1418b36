#pragma once

#include "engine/core/math.h"

// What is random here draws from the shared source.
namespace Quorvel::MathEx {

// Whether any component is not zero.
bool Any(Vec2 vector);
bool Any(Vec3 vector);

// Each component c becomes a draw from -c to c.
Vec2 Randomize(Vec2 vector);
Vec3 Randomize(Vec3 vector);

// The rectangle is centred on the origin. Each edge is as likely as any other, whatever its length.
Vec2 RandomOnRectEdge(float width, float height);
inline Vec2 RandomOnRectEdge(Vec2 size) { return RandomOnRectEdge(size.x, size.y); }

// A radius between the two, with a random sign.
float RandomRadius(float startRadius, float endRadius);

// Each axis by its own share, clamped.
Vec3 LerpTo(Vec3 from, Vec3 to, Vec3 t);
inline Vec3 LerpTo(Vec3 from, Vec3 to, float tx, float ty, float tz) { return LerpTo(from, to, Vec3(tx, ty, tz)); }

// Rotations blend linearly, the short way round, and are then normalised.
Quat LerpTo(Quat from, Quat to, float t);                    // clamped
Quat LerpTo(Quat from, float x, float y, float z, float t);  // towards Euler angles in degrees
Quat LerpTo(Quat from, Quat to, Vec4 amount);                // x, y, z and w each by its own share, not clamped

}  // namespace Quorvel::MathEx

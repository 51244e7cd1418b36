#pragma once

#include <span>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"

class MeshRenderer;

namespace Quorvel::Spline {
class Spline;
}

// Each answers the holder.
namespace Quorvel::MeshEx {

// Gives the holder a new, flat mesh of a clockwise polygon. One that cannot be cut into triangles changes nothing.
Ref<MeshRenderer> Create2D(Ref<MeshRenderer> holder, std::span<const Vec2> points2D);
Ref<MeshRenderer> Create2D(Ref<MeshRenderer> holder, std::span<const Vec3> points3D);

// Rebuilds the holder's mesh as a strip of `resolution` rows of about square cells, in the spline's local space.
// `meshName` names the mesh if the holder has none yet.
Ref<MeshRenderer> CreateRoad(Ref<MeshRenderer> holder, Spline::Spline& spline, int resolution, float width,
                             std::string_view meshName = {});

}  // namespace Quorvel::MeshEx

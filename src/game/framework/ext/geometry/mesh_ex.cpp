/*
 * Builds two kinds of mesh for a renderer: a flat one from a polygon's outline and a strip along a
 * spline. Both polygon overloads end in the 3D one, which hands the points to the triangulator and
 * replaces the holder's mesh on success. The road instead refills the mesh the holder already has,
 * so whatever else shares that mesh changes with it.
 */
#include "game/framework/ext/geometry/mesh_ex.h"

#include <algorithm>

#include "engine/render/mesh.h"
#include "engine/scene/node.h"
#include "game/framework/ext/geometry/triangulator.h"
#include "game/framework/spline/spline.h"

namespace Quorvel::MeshEx {
namespace {

// Writes straight into the mesh's emptied lists, so a rebuild reuses their memory.
void LayStrip(Mesh& mesh, Spline::Spline& spline, int resolution, float width) {
  const float length = spline.Length();
  const float step = length / resolution;
  // Picks the cells across so that they are about as wide as a row is long: with rows of 2 and a
  // width of 5, 2.5 rounds up to 3 cells.
  const int count = std::max(Math::CeilToInt(width / step), 0);
  for (int i = 0; i <= resolution; ++i) {
    const Spline::Section::Point point = spline.GetLocalPoint(step * i);
    const Vec3 side = Math::Normalized(glm::cross(point.forward, point.upward));
    const Vec3 first = point.position - side * width / 2.0f;
    for (int j = 0; j <= count; ++j) {
      // With no cells across, a row is a single vertex, and this avoids 0 / 0.
      const float across = j == 0 ? 0 : static_cast<float>(j) / count;
      mesh.vertices.push_back(first + side * (width * across));
      // The second coordinate is the distance along the road in road widths, so the texture keeps
      // its proportions on a longer road.
      mesh.uvs.emplace_back(1 - across, i * length / width / resolution);
    }
  }
  for (int i = 0; i < resolution; ++i) {
    for (int k = 0; k < count; ++k) {
      // A row holds count + 1 vertices, and b is the same column one row on. For count 3, i = 1
      // and k = 2 give a = 6 and b = 10.
      const int a = i * (count + 1) + k;
      const int b = a + count + 1;
      mesh.triangles.insert(mesh.triangles.end(), {a, a + 1, b, a + 1, b + 1, b});
    }
  }
}

}  // namespace

Ref<MeshRenderer> Create2D(Ref<MeshRenderer> holder, std::span<const Vec2> points2D) {
  std::vector<Vec3> points;
  for (const Vec2& point : points2D) points.emplace_back(point, 0);
  return Create2D(holder, points);
}

Ref<MeshRenderer> Create2D(Ref<MeshRenderer> holder, std::span<const Vec3> points3D) {
  const MeshUtilities::EarClippingPolygonTriangulator triangulator(points3D);
  if (!triangulator.Triangles()) return holder;
  const auto mesh = MakeShared<Mesh>();
  mesh->vertices.assign(points3D.begin(), points3D.end());
  mesh->uvs.assign(points3D.begin(), points3D.end());
  mesh->normals.assign(points3D.size(), {0, 0, -1});
  mesh->triangles = *triangulator.Triangles();
  holder->mesh = mesh;
  return holder;
}

Ref<MeshRenderer> CreateRoad(Ref<MeshRenderer> holder, Spline::Spline& spline, int resolution, float width,
                             std::string_view meshName) {
  if (!holder->mesh) {
    holder->mesh = MakeShared<Mesh>();
    holder->mesh->name = meshName.empty() ? "Road_" + holder->GetNode()->Name() : std::string(meshName);
  }
  Mesh& mesh = *holder->mesh;
  // LayStrip appends and numbers its vertices from 0, so the lists must be empty first.
  mesh.Clear();
  if (resolution > 0) LayStrip(mesh, spline, resolution, width);
  if (mesh.vertices.size() < 4) mesh.Clear();
  mesh.RecalculateNormals();
  return holder;
}

}  // namespace Quorvel::MeshEx

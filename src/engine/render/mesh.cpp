/*
 * Checks meshes, works out their normals and draws them flat. Mesh::Draw moves the vertices to the
 * screen, picks a raster of the texture fine enough for the size it is shown at and passes the
 * triangles to the painter. MeshRenderer supplies the node's matrix and its material's texture and
 * paint.
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/assets/problems.h"
#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

void Mesh::Describe(Fields& fields) {
  fields("name", name);
  fields("vertices", vertices);
  fields("triangles", triangles);
  fields("uvs", uvs);
  fields("colors", colors);
  fields("normals", normals);
}

void Mesh::Check(Problems& problems) const {
  // The cast turns a negative index into a huge one, so a single comparison rejects both kinds.
  const auto exists = [&](int index) { return static_cast<size_t>(index) < vertices.size(); };
  problems.At("triangles")
      .Require(triangles.size() % 3 == 0 && std::ranges::all_of(triangles, exists),
               "needs three indices of existing vertices for each triangle");
  problems.At("uvs").Require(uvs.empty() || uvs.size() == vertices.size(), "needs one for each vertex");
  problems.At("colors").Require(colors.empty() || colors.size() == vertices.size(), "needs one for each vertex");
}

void Mesh::Clear() {
  vertices.clear();
  triangles.clear();
  uvs.clear();
  colors.clear();
  normals.clear();
}

// Each triangle's normal is brought to length 1 before it is added, so large and small ones count
// alike. Corners (0,0,0), (0,1,0), (1,0,0) run clockwise and give (0,0,-1). The at() calls check
// all three indices before `normals` is indexed without a check.
void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vec3(0));
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vec3 first = vertices.at(triangles[i]);
    const Vec3 normal = glm::cross(vertices.at(triangles[i + 1]) - first, vertices.at(triangles[i + 2]) - first);
    for (size_t corner = i; corner < i + 3; ++corner) normals[triangles[corner]] += Math::Normalized(normal);
  }
  for (Vec3& normal : normals) normal = Math::Normalized(normal);
}

void Mesh::Draw(Painter& painter, const View& view, const Mat4& world, const Sprite* texture,
                const Paint& paint) const {
  static std::vector<Vertex> flat;
  flat.clear();
  for (size_t i = 0; i < vertices.size(); ++i) {
    // Code may leave `uvs` or `colors` shorter than `vertices`; the rest then get the picture's
    // corner and white. Depth is dropped here.
    flat.push_back({view.toScreen * Vec2(world * Vec4(vertices[i], 1)), i < uvs.size() ? uvs[i] : Vec2(0),
                    i < colors.size() ? colors[i] : Color::White()});
  }
  const Picture* picture = nullptr;
  if (texture) {
    // As fine as the edge that stretches it most asks for.
    float scale = 0;
    for (size_t i = 0; i + 1 < triangles.size(); i += 3) {
      const Vertex& from = flat.at(triangles[i]);
      const Vertex& to = flat.at(triangles[i + 1]);
      const float texels = glm::length((to.uv - from.uv) * texture->Size());
      // An edge of 50 texels that covers 100 pixels asks for a scale of 2. Edges under one texel
      // are left out, since dividing by next to nothing would ask for an enormous raster.
      if (texels >= 1) scale = std::max(scale, glm::distance(from.position, to.position) / texels);
    }
    picture = &texture->PictureFor(scale);
  }
  // The positions are already on screen, so the painter gets no further placement.
  painter.DrawTriangles(picture, flat, triangles, {}, paint);
}

void MeshRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("mesh", mesh);
}

// Goes through every vertex on each call, because the mesh can change without telling its
// renderers.
Rect MeshRenderer::Bounds() const {
  if (!mesh || mesh->vertices.empty()) return Rect::Around(Position(), Vec2(0));
  Rect bounds = Rect::Around(GetNode()->ToWorld(mesh->vertices.front()), Vec2(0));
  for (const Vec3& vertex : mesh->vertices) bounds.Include(GetNode()->ToWorld(vertex));
  return bounds;
}

void MeshRenderer::Draw(Painter& painter, const View& view) const {
  const Sprite* texture = SharedMaterial() ? SharedMaterial()->texture.get() : nullptr;
  mesh->Draw(painter, view, GetNode()->WorldMatrix(), texture, CurrentPaint());
}

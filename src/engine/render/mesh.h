#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/renderer.h"

class Sprite;

// Triangles, seen from both sides and unlit.
class Mesh final : public Asset {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  void Clear();
  void RecalculateNormals();  // each vertex gets the mean of its triangles'; clockwise triangles face the viewer
  void Draw(Painter& painter, const View& view, const Mat4& world, const Sprite* texture, const Paint& paint) const;

  std::string name;
  std::vector<Vec3> vertices;
  std::vector<int> triangles;  // three vertex indices each
  // One for each vertex, or empty.
  std::vector<Vec2> uvs;  // textures do not repeat: these are held between 0 and 1
  std::vector<Color> colors;
  std::vector<Vec3> normals;
};

// Holds a mesh and draws it with its material's texture, or plain.
class MeshRenderer final : public Renderer {
 public:
  void Describe(Fields& fields) override;

  Rect Bounds() const override;

  Shared<Mesh> mesh;  // a clone shares it; it may be changed at any time

 private:
  void Draw(Painter& painter, const View& view) const override;
  bool BoundsVary() const override { return true; }
};

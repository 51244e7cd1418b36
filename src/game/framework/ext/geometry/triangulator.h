#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace Quorvel::MeshUtilities {

// Cuts a simple, clockwise polygon into triangles. Only x and y count.
class EarClippingPolygonTriangulator {
 public:
  explicit EarClippingPolygonTriangulator(std::span<const Vec3> rawPoints);

  // Three indices into the points for each; none when it failed, as it does for a counter-clockwise polygon.
  const std::optional<std::vector<int>>& Triangles() const { return triangles; }

 private:
  static constexpr int kNone = -1;

  // A vertex's links in the ring, the list of ears and the list of reflex vertices. Vertices count from 1, and record 0
  // holds the head of each.
  struct PolyPoint {
    int NextP = kNone;
    int PrevP = kNone;
    int NextEar = kNone;
    int PrevEar = kNone;
    int NextRefL = kNone;
    int PrevRefL = kNone;
    bool isEar = false;
  };

  void FillPolyPoints();
  bool Triangulate();
  void CreateResult();

  Vec2 PointAt(int vertex) const { return points[vertex - 1]; }
  bool IsReflex(int vertex) const;
  bool IsCleanEar(int vertex) const;
  void InsertEar(int vertex, int after);
  void RemoveEar(int vertex);
  void Reexamine(int vertex);
  void RecordTriangle(int vertex);

  int pointsCount;  // still in the ring
  std::vector<Vec3> points;
  std::vector<PolyPoint> polyPoints;
  std::vector<glm::ivec3> trianglePoints;
  std::optional<std::vector<int>> triangles;
};

}  // namespace Quorvel::MeshUtilities

/*
 * Cuts a polygon by taking off one ear at a time, a convex corner whose triangle holds no reflex
 * vertex, until three vertices remain. The constructor does all the work: it links the vertices,
 * clips while recording triangles, and then turns the records into indices. The ring and both
 * lists run through one array of records by index, so taking a vertex out is a matter of relinking
 * its neighbours. Running out of ears early leaves the result without a value.
 */
#include "game/framework/ext/geometry/triangulator.h"

namespace Quorvel::MeshUtilities {

EarClippingPolygonTriangulator::EarClippingPolygonTriangulator(std::span<const Vec3> rawPoints)
    : pointsCount(static_cast<int>(rawPoints.size())),
      points(rawPoints.begin(), rawPoints.end()),
      polyPoints(rawPoints.size() + 1) {
  if (points.empty()) return;
  FillPolyPoints();
  if (Triangulate()) CreateResult();
}

bool EarClippingPolygonTriangulator::IsReflex(int vertex) const {
  const Vec2 back = PointAt(polyPoints[vertex].PrevP) - PointAt(vertex);
  const Vec2 ahead = PointAt(polyPoints[vertex].NextP) - PointAt(vertex);
  // The sign of the cross product tells the turn. On a clockwise outline a convex corner is
  // positive: (0,0), (0,1), (1,1) gives 1 at the middle point. A straight corner gives 0 and is
  // not reflex.
  return back.x * ahead.y - back.y * ahead.x < 0;
}

// Whether no reflex vertex lies strictly inside its triangle.
bool EarClippingPolygonTriangulator::IsCleanEar(int vertex) const {
  const Vec2 p = PointAt(polyPoints[vertex].PrevP) - PointAt(vertex);
  const Vec2 q = PointAt(polyPoints[vertex].NextP) - PointAt(vertex);
  const float pp = glm::dot(p, p);
  const float pq = glm::dot(p, q);
  const float qq = glm::dot(q, q);
  const float determinant = pp * qq - pq * pq;
  for (int reflex = polyPoints[0].NextRefL; reflex != kNone; reflex = polyPoints[reflex].NextRefL) {
    const Vec2 r = PointAt(reflex) - PointAt(vertex);
    // u and w are the shares of p and q that add up to r. The tests below are strict, so a reflex
    // vertex at a corner of the triangle itself, such as u = 1 and w = 0, does not block the ear.
    const float u = (qq * glm::dot(p, r) - pq * glm::dot(q, r)) / determinant;
    const float w = (pp * glm::dot(q, r) - pq * glm::dot(p, r)) / determinant;
    if (u > 0 && w > 0 && u + w < 1) return false;
  }
  return true;
}

void EarClippingPolygonTriangulator::InsertEar(int vertex, int after) {
  PolyPoint& ear = polyPoints[vertex];
  ear.isEar = true;
  ear.PrevEar = after;
  ear.NextEar = polyPoints[after].NextEar;
  if (ear.NextEar != kNone) polyPoints[ear.NextEar].PrevEar = vertex;
  // Record 0 serves as an ordinary predecessor, so inserting at the head needs no separate case.
  polyPoints[after].NextEar = vertex;
}

void EarClippingPolygonTriangulator::RemoveEar(int vertex) {
  PolyPoint& ear = polyPoints[vertex];
  ear.isEar = false;
  polyPoints[ear.PrevEar].NextEar = ear.NextEar;
  if (ear.NextEar != kNone) polyPoints[ear.NextEar].PrevEar = ear.PrevEar;
}

void EarClippingPolygonTriangulator::FillPolyPoints() {
  polyPoints[0].NextP = 1;
  int lastEar = 0;
  int lastReflex = 0;
  for (int vertex = 1; vertex <= pointsCount; ++vertex) {
    // Wraps around the ring: of five vertices, the fifth is followed by 5 % 5 + 1 = 1.
    polyPoints[vertex].NextP = vertex % pointsCount + 1;
    polyPoints[vertex].PrevP = vertex == 1 ? pointsCount : vertex - 1;
    if (IsReflex(vertex)) {
      polyPoints[vertex].PrevRefL = lastReflex;
      polyPoints[lastReflex].NextRefL = vertex;
      lastReflex = vertex;
    } else {
      InsertEar(vertex, lastEar);
      lastEar = vertex;
    }
  }
  // A second pass, because IsCleanEar needs the complete list of reflex vertices.
  for (int vertex = 1; vertex <= pointsCount; ++vertex) {
    if (polyPoints[vertex].isEar && !IsCleanEar(vertex)) RemoveEar(vertex);
  }
}

void EarClippingPolygonTriangulator::Reexamine(int vertex) {
  // Cutting an ear narrows the angles at its neighbours, so a vertex that is still reflex was not
  // an ear before and needs no removal.
  if (IsReflex(vertex)) return;
  const bool clean = IsCleanEar(vertex);
  if (clean && !polyPoints[vertex].isEar) InsertEar(vertex, 0);
  if (!clean && polyPoints[vertex].isEar) RemoveEar(vertex);
}

void EarClippingPolygonTriangulator::RecordTriangle(int vertex) {
  trianglePoints.emplace_back(polyPoints[vertex].PrevP, vertex, polyPoints[vertex].NextP);
}

bool EarClippingPolygonTriangulator::Triangulate() {
  PolyPoint& heads = polyPoints[0];
  // Each round takes off one vertex and records one triangle, so five points give two here and the
  // last one below.
  for (; pointsCount > 3; --pointsCount) {
    const int ear = heads.NextEar;
    if (ear == kNone) return false;
    RecordTriangle(ear);
    RemoveEar(ear);
    const int previous = polyPoints[ear].PrevP;
    const int next = polyPoints[ear].NextP;
    polyPoints[previous].NextP = next;
    polyPoints[next].PrevP = previous;
    // The ring's head must not stay on a vertex that was cut off, as the last triangle is read
    // from there.
    if (heads.NextP == ear) heads.NextP = next;
    Reexamine(previous);
    Reexamine(next);
  }
  RecordTriangle(heads.NextP);
  return true;
}

void EarClippingPolygonTriangulator::CreateResult() {
  triangles.emplace();
  for (const glm::ivec3& corners : trianglePoints) {
    // Vertices count from 1 here, but the caller's points from 0.
    triangles->insert(triangles->end(), {corners.x - 1, corners.y - 1, corners.z - 1});
  }
}

}  // namespace Quorvel::MeshUtilities

/*
 * Builds curves, projections, triangulations and meshes and compares them with points, bounds and
 * index lists worked out by hand. Scene objects are spawned from JSON or created directly, and
 * helpers then write into their components. The mesh tests call the builder again on the same
 * holder and look at the mesh from the first call, because others may already hold a pointer to
 * it.
 */
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "game/framework/ext/geometry/bezier.h"
#include "game/framework/ext/geometry/mesh_ex.h"
#include "game/framework/ext/geometry/triangulator.h"
#include "game/framework/spline/spline.h"
#include "support/game_test.h"
#include "support/vector_matchers.h"

namespace Quorvel {
namespace {

using GeometryTest = GameTest;
using MeshUtilities::EarClippingPolygonTriangulator;

TEST_F(GeometryTest, CurvesLeaveAndReachObjectsAlongTheirForwards) {
  const Ref<Node> start = Node::Create("start");
  const Ref<Node> end = Spawn(R"({"position": [8, 0], "rotation": [0, 180, 0]})");
  // The end is turned to face back along z. At strength 0.5 the handles reach half the distance of
  // 8, to z = 4 on both sides, and the middle is (3 * 4 + 3 * 4) / 8 = 3. The next call gets the
  // same point from absolute lengths 8 and 0, as 3 * 8 / 8.
  EXPECT_THAT(Bezier::GetPoint(*start, *end, 0.5f, 0.5f), IsAbout(Vec3(4, 0, 3)));
  EXPECT_THAT(Bezier::GetPoint(*start, 8, *end, 0, 0.5f), IsAbout(Vec3(4, 0, 3)));
  EXPECT_THAT(Bezier::GetPoint(*start, *end, 0.5f, 1), IsAbout(Vec3(8, 0, 0)));
}

TEST_F(GeometryTest, ABezierLineLaysItsLineOnceAPropertyIsSet) {
  const Ref<Node> node = Spawn(R"({"LineRenderer": {"positions": [9, 9, 9]},
    "BezierLine": {"startPoint": [2, 0], "startDirection": [0, 4], "endDirection": [0, 4]}})");
  const Ref<LineRenderer> line = node->Get<LineRenderer>();
  EXPECT_EQ(line->PositionAt(0).x, 9);
  // Spawning left the authored positions alone; the setter lays the line. Its control points are
  // (2, 0), (2, 4), (6, 4) and (6, 0), so the middle is at (4, 3).
  node->Get<BezierLine>()->SetEndPoint({6, 0, 0});
  EXPECT_THAT(line->PositionAt(1), IsAbout(Vec3(4, 3, 0)));
  EXPECT_THAT(line->PositionAt(2), IsAbout(Vec3(6, 0, 0)));

  // A single position leaves no interval to divide the curve by, and it must land on the start
  // point.
  line->SetPositionCount(1);
  node->Get<BezierLine>()->Remake();
  EXPECT_THAT(line->PositionAt(0), IsAbout(Vec3(2, 0, 0)));
}

TEST_F(GeometryTest, FitToWidthHoldsTheWidthOnEveryScreen) {
  const Ref<Camera> camera = Spawn(R"({"Camera": {"fieldOfView": 45}, "FitToWidthProjection": {}})")->Get<Camera>();
  RunFrames();
  // Half the visible width stays 1 while half the height follows the window: 200 / 100 = 2, then
  // 3.
  for (const int height : {200, 300}) {
    Display::SetWindowSize(100, height);
    Graphics::DrawFrameDry();
    EXPECT_THAT(camera->WorldBounds().max, IsAbout(Vec2(1, height / 100.0f)));
  }
}

TEST_F(GeometryTest, TriangulatesInAFixedOrderOrFails) {
  using Indices = std::vector<int>;
  // A triangle lists the ear's predecessor, the ear and its successor, which is why the clockwise
  // square begins with 3, 0, 1. The same square the other way round fails, but three points are
  // taken in either direction.
  const std::pair<std::vector<Vec3>, std::optional<Indices>> cases[] = {
      {{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, Indices{3, 0, 1, 3, 1, 2}},
      {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, std::nullopt},
      {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, Indices{2, 0, 1}},
      // A dart, whose tip is no ear because the notch lies inside it.
      {{{0, 3, 0}, {2, 0, 0}, {0, 1, 0}, {-2, 0, 0}}, Indices{0, 1, 2, 3, 0, 2}},
      {{{0, 0, 0}, {1, 0, 0}}, Indices{1, 0, 1}},
      {{}, std::nullopt},
  };
  for (const auto& [points, expected] : cases) EXPECT_EQ(EarClippingPolygonTriangulator(points).Triangles(), expected);
}

TEST_F(GeometryTest, AFlatMeshCoversAConcavePolygonExactly) {
  const Ref<MeshRenderer> holder = Node::Create("comb")->Add<MeshRenderer>();
  // The comb is a 3 by 3 square less a notch one wide whose depth runs from 2 to 1.5: 9 - 1.75 =
  // 7.25. Overlapping triangles or a filled notch would raise the sum.
  std::vector<Vec2> comb{{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1.5f}, {2, 3}, {3, 3}, {3, 0}};
  const Shared<Mesh> mesh = MeshEx::Create2D(holder, comb)->mesh;
  float area = 0;
  for (size_t i = 0; i < mesh->triangles.size(); i += 3) {
    const auto corner = [&](size_t k) { return mesh->vertices.at(mesh->triangles.at(i + k)); };
    area += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
  }
  EXPECT_FLOAT_EQ(area, 7.25f);
  EXPECT_EQ(mesh->uvs, comb);

  // This order cannot be triangulated, and even then the holder must keep its mesh object.
  const Vec2 backwards[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  EXPECT_EQ(MeshEx::Create2D(holder, backwards)->mesh, mesh);
}

TEST_F(GeometryTest, ARoadIsRebuiltInItsHoldersMesh) {
  const Ref<Spline::Spline> spline = Spawn(R"({"Spline": {}, "children": {
    "a": {"SplinePoint": {}}, "b": {"position": [0, 0, 10], "SplinePoint": {}}}})")
                                         ->Get<Spline::Spline>();
  spline->Create();
  const Ref<MeshRenderer> holder = Node::Create("lane")->Add<MeshRenderer>();
  // Resolution 2 gives three rows of two vertices, at z = 0, 5 and 10. Width 4 puts the edges at x
  // = 2 and -2, and the texture runs to 10 / 4 = 2.5 along the road.
  const Shared<Mesh> mesh = MeshEx::CreateRoad(holder, *spline, 2, 4)->mesh;
  EXPECT_EQ(mesh->name, "Road_lane");
  ASSERT_EQ(mesh->vertices.size(), 6u);
  EXPECT_THAT(mesh->triangles, testing::ElementsAre(0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4));
  EXPECT_THAT(mesh->vertices[3], IsAbout(Vec3(-2, 0, 5)));
  EXPECT_THAT(mesh->uvs[4], IsAbout(Vec2(1, 2.5f)));
  EXPECT_THAT(mesh->normals[0], IsAbout(Vec3(0, 1, 0)));

  MeshEx::CreateRoad(holder, *spline, 2, 6);
  EXPECT_EQ(mesh->vertices.size(), 9u);
  // A resolution below 1 must empty the mesh, not leave the nine vertices of the previous road.
  for (const int resolution : {0, -1}) {
    MeshEx::CreateRoad(holder, *spline, resolution, 4);
    EXPECT_TRUE(mesh->vertices.empty());
  }
}

}  // namespace
}  // namespace Quorvel

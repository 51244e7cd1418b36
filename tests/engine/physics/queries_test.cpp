/*
 * Checks which shapes a circle query finds, in what order, and how current their poses are, along
 * with the closest point on a shape. Tests spawn shapes by Put, change them through their nodes
 * and compare the names that Names joins in the order of the result.
 */
#include "engine/physics/physics_test.h"

namespace {

using QueryTest = PhysicsTest;

std::string Names(const ShapeList& shapes) {
  std::string names;
  for (const Ref<Shape>& shape : shapes) names += shape->GetNode()->Name() + " ";
  return names;
}

// Solids come by distance (2, 2.5, 3.4) and triggers after them, so the gem is last though it lies
// at the centre. The fence is only its line, which the circle of radius 3 doesn't reach.
TEST_F(QueryTest, FiltersAndLimitsKeepTheNearestSolids) {
  Put("gem", {0, 0}, kTrigger);
  Put("far", {3.4f, 0}, std::string(R"("layer": "Enemy", )") + kDisc);
  Put("near", {0, -2}, std::string(R"("layer": "Enemy", )") + kDisc);
  Put("crate", {-2.5f, 0}, R"("layer": "Ghost", "BoxShape": {})");
  Put("beyond", {2.6f, 2.6f}, kDisc);
  Put("fence", {0, 0}, R"("LoopShape": {"radius": 7})");

  EXPECT_EQ(Names(Physics::OverlapCircle({0, 0}, 3)), "near crate far gem ");
  EXPECT_EQ(Names(Physics::OverlapCircle({0, 0}, 3, {.limit = 2})), "near crate ");
  EXPECT_EQ(Names(Physics::OverlapCircle({0, 0}, 3, {.triggers = false})), "near crate far ");
  EXPECT_EQ(Names(Physics::OverlapCircle({0, 0}, 3, {.layers = Layers::Mask({"Enemy"})})), "near far ");
  EXPECT_EQ(Names(Physics::OverlapCircle({0, 7}, 2)), "fence ");
}

TEST_F(QueryTest, SeesWhatWasDoneEarlierInTheFrameAndNests) {
  const Ref<Node> enemy = Put("enemy", {0, 0}, kDisc);
  const Ref<Node> gem = Put("gem", {0, 0}, kTrigger);
  RunSteps();
  enemy->SetPosition(Vec2(20, 0));
  gem->SetPosition(Vec2(30, 0));
  gem->SetLocalScale(Vec3(-3, 1, 1));
  // The mirrored scale counts by its size: 3 * 3 gives a radius of 9, so the gem at 30 reaches
  // back to 21 and the query around 20 with radius 1.1 just meets it. No step runs between the
  // changes and the queries.
  gem->Get<CircleShape>()->SetRadius(3);
  EXPECT_EQ(Names(Physics::OverlapCircle({0, 0}, 5)), "");

  std::string visited;
  // The inner query runs while the outer result is still being walked, so it must not disturb that
  // list.
  for (const Ref<Shape>& shape : Physics::OverlapCircle({20, 0}, 1.1f)) {
    visited += shape->GetNode()->Name() + ": " + Names(Physics::OverlapCircle(shape->Position(), 0.5f));
  }
  EXPECT_EQ(visited, "enemy: enemy gem: gem ");
}

TEST_F(QueryTest, FindsAFastBodyWhereItIsDrawn) {
  const Ref<Node> runner = Put("runner", {0, 0}, R"("Body": {}, "CircleShape": {"radius": 0.05})");
  // One step of 0.02 s covers a whole unit, far more than the 0.06 that disc and query reach
  // together, so a query against any pose but the drawn one would miss.
  runner->Get<Body>()->SetVelocity({50, 0});
  for (int frame = 0; frame < 12; ++frame) {
    RunFrames();
    EXPECT_EQ(Physics::OverlapCircle(runner->Position(), 0.01f).Count(), 1) << frame;
  }
}

TEST_F(QueryTest, ShapeOutlivesItsBody) {
  const Ref<Node> node = Put("crate", {0, 0}, R"("Body": {}, "children": {"lid": {"BoxShape": {}}})");
  RunSteps();
  node->Get<Body>()->RemoveImmediately();
  node->SetPosition(Vec2(5, 0));
  EXPECT_EQ(Names(Physics::OverlapCircle({5, 0}, 1)), "lid ");
}

TEST_F(QueryTest, ClosestPoint) {
  struct Case {
    const char* members;
    Vec2 point;
    Vec2 closest;
  };
  // In the first case the scale doubles offset and radius: the centre is at 12, the radius is 1,
  // and (12, 5) maps to (12, 1). A point inside a disc or box is its own closest point, but a loop
  // answers with its edge.
  const Case cases[] = {
      {R"("CircleShape": {"offset": [1, 0]}, "scale": 2)", {12, 5}, {12, 1}},
      {R"("CircleShape": {})", {10.1f, 0.2f}, {10.1f, 0.2f}},
      {R"("BoxShape": {"size": [4, 2]}, "rotation": 90)", {15, 1}, {11, 1}},
      {R"("BoxShape": {"size": [4, 2]})", {15, 5}, {12, 1}},
      {R"("BoxShape": {"size": [4, 2]})", {11, 0.5f}, {11, 0.5f}},
      {R"("LoopShape": {"size": [8, 4]})", {11, 1}, {11, 2}},
  };
  for (const auto& [members, point, closest] : cases) {
    EXPECT_THAT(Put("shape", {10, 0}, members)->Get<Shape>()->ClosestPoint(point), IsAt(closest.x, closest.y))
        << members;
  }
}

}  // namespace

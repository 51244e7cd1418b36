/*
 * Runs bodies through fixed steps and drawn frames, and checks motion, collisions and the
 * recording of a world. Steps come 50 to the second and frames 60, so a speed of 1 moves a body
 * 0.02 in a step. A node's position in a frame is the drawn one, which may lie between steps; the
 * tests read the true position where the exact place matters. Most changes to a body take effect
 * at the next step, so tests set values, run steps and then compare.
 */
#include <limits>

#include "engine/physics/physics_test.h"
#include "engine/physics/step_recording.h"

namespace {

using BodyTest = PhysicsTest;

// Notes x both inside the steps and late in the frame, so that one run shows the true motion
// beside the drawn one.
class StepWatcher final : public Component {
 public:
  std::vector<float> inSteps;
  std::vector<float> inFrames;

 private:
  void OnPhysicsStep() override { inSteps.push_back(Position().x); }
  void OnLateUpdate() override { inFrames.push_back(Position().x); }
};

TEST_F(BodyTest, ForceActsForOneStepWhateverHappensToTheShape) {
  const Ref<Body> body = Put("enemy", {0, 0}, R"("Body": {"mass": 4}, "CircleShape": {})")->Get<Body>();
  RunSteps();
  body->AddForce({200, 0});
  body->Get<Shape>()->SetEnabled(false);  // as a killing hit does
  // The force waits for the next step, so there is no speed yet.
  EXPECT_THAT(body->Velocity(), IsAt(0, 0));
  RunSteps(5);
  // 200 / 4 * 0.02 = 1, gained in the first of the five steps and not again. Five steps at that
  // speed cover 0.1.
  EXPECT_THAT(body->Velocity(), IsAt(1, 0));
  EXPECT_THAT(TruePosition(body->GetNode()), IsAt(0.1, 0));
}

TEST_F(BodyTest, GravityDragAndTypeDecideTheVelocity) {
  // After 50 steps, one second, double gravity has added -19.62. Drag 1 divides the speed by 1.02
  // in each step. A kinematic body ignores gravity, and a static one takes no velocity.
  const std::pair<const char*, Vec2> cases[] = {
      {"{}", {2, 0}},
      {R"({"gravityScale": 2})", {2, -19.62f}},
      {R"({"drag": 1})", {2 * std::pow(1.02f, -50.0f), 0}},
      {R"({"type": "Kinematic", "gravityScale": 2})", {2, 0}},
      {R"({"type": "Static"})", {0, 0}},
  };
  for (const auto& [fields, expected] : cases) {
    const Ref<Body> body = Put("body", {0, 0}, std::string(R"("Body": )") + fields)->Get<Body>();
    body->SetVelocity({2, 0});
    RunSteps(50);
    EXPECT_THAT(body->Velocity(), IsAt(expected.x, expected.y)) << fields;
  }
}

TEST_F(BodyTest, FramesAdvanceEvenlyWhileStepsSeeTruePoses) {
  // The parent is moved, turned and scaled, so that a mix-up of local and world units would show
  // in the distances.
  const Ref<Node> arena = Spawn(R"({"position": [300, 7], "rotation": 30, "scale": 2})");
  const Ref<Node> node = Put("runner", {0, 0}, kDisc, arena);
  const Ref<StepWatcher> watcher = node->Add<StepWatcher>();
  node->Get<Body>()->SetVelocity({6, 0});
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames();
    // Neither turning nor flipping may count as a teleport to the drawn position.
    node->SetAngle(frame * 10.0f);
    node->SetLocalScale(Vec3(frame % 2 == 0 ? 1 : -1, 1, 1));
  }
  ASSERT_EQ(watcher->inSteps.size(), 50u);
  // At speed 6 a step covers 6 / 50 = 0.12 and a frame 6 / 60 = 0.1. Unsmoothed, a frame would
  // show either 0.12 or nothing.
  for (size_t i = 1; i < 50; ++i) EXPECT_NEAR(watcher->inSteps[i] - watcher->inSteps[i - 1], 0.12, 1e-3) << i;
  for (size_t i = 2; i < 60; ++i) EXPECT_NEAR(watcher->inFrames[i] - watcher->inFrames[i - 1], 0.1, 1e-3) << i;

  Time::SetScale(0);
  const Vec3 paused = node->Position();
  RunFrames(3);
  EXPECT_EQ(node->Position(), paused);
}

TEST_F(BodyTest, WritingThePositionTeleportsWithoutASweep) {
  const Ref<Node> node = Put("enemy", {0, 0}, kDisc);
  node->Get<Body>()->SetVelocity({5, 0});
  RunFrames(8);
  node->SetPosition(Vec3(40, 3, 2));
  RunFrames();
  // One frame after the move the body has gone between nothing and one step of 0.1, hence the
  // middle and the tolerance.
  EXPECT_NEAR(node->Position().x, 40.05, 0.05);
  EXPECT_EQ(node->Position().z, 2);
  EXPECT_THAT(node->Get<Body>()->Velocity(), IsAt(5, 0));
}

TEST_F(BodyTest, MoveToArrivesInOneStepAndKeepsTheSpin) {
  const Ref<Node> rotor = Put("rotor", {0, 0}, R"("Body": {"drag": 5}, "children": {"blade": {"position": [2, 0]}})");
  const Ref<Body> body = rotor->Get<Body>();
  body->SetAngularVelocity(90);
  for (const Vec2& destination : {Vec2(0.5f, 0), Vec2(80, -3)}) {
    body->MoveTo(destination);
    // One step is enough even for the jump of about 80.
    RunSteps();
    EXPECT_THAT(TruePosition(rotor), IsAt(destination.x, destination.y));
  }
  RunSteps(48);
  // Two steps and 48 more make one second, a quarter turn at 90 degrees a second, so the blade
  // points up: -3 + 2 = -1. The drag of 5 has not slowed the spin.
  EXPECT_THAT(TruePosition(rotor->Find("blade")), IsAt(80, -1));
}

TEST_F(BodyTest, SimulatedFlagKeepsTheVelocityButDeactivationDropsIt) {
  const Ref<Node> node = Put("shot", {0, 0}, kDisc);
  const Ref<Body> body = node->Get<Body>();
  body->SetVelocity({1, 0});
  body->SetSimulated(false);
  // This push must not be saved up: the distance after the flag returns is 10 * 0.02 * 1 = 0.2,
  // the old speed alone.
  body->AddForce({500, 0});
  RunSteps(10);
  EXPECT_THAT(node->Position(), IsAt(0, 0));
  EXPECT_TRUE(Physics::OverlapCircle({0, 0}, 1).Empty());
  body->SetSimulated(true);
  RunSteps(10);
  EXPECT_THAT(TruePosition(node), IsAt(0.2, 0));

  node->SetActive(false);
  EXPECT_THAT(body->Velocity(), IsAt(0, 0));
  // Deactivation cleared the speed, but one set while inactive is kept and used on return.
  body->SetVelocity({0, 1});
  node->SetPosition(Vec2(9, 9));
  node->SetActive(true);
  RunSteps(10);
  EXPECT_THAT(TruePosition(node), IsAt(9, 9.2));
}

TEST_F(BodyTest, BodyBelowAnotherMovesOnItsOwn) {
  const Ref<Node> head = Put("head", {0, 5}, kDisc);
  const Ref<Node> boss = Put("boss", {0, 0}, kDisc);
  // A body keeps its own place in the world although its parent node is moved by another body.
  head->SetParent(boss, Keep::World);
  boss->Get<Body>()->SetVelocity({3, 0});
  RunFrames(31);
  EXPECT_GT(boss->Position().x, 1);
  EXPECT_THAT(head->Position(), IsAt(0, 5));
}

TEST_F(BodyTest, CrowdSpreadsButLayersThatDoNotTouchPassThrough) {
  const Ref<Node> first = Put("enemy", {0, 0}, std::string(R"("layer": "Enemy", )") + kDisc);
  const Ref<Node> ghost = Put("ghost", {0.2f, 0.1f}, std::string(R"("layer": "Ghost", )") + kDisc);
  std::vector<Ref<Node>> crowd{first};
  // The turn of 137 degrees and the growing radius give each clone a different direction to be
  // pushed in. The discs are 1 wide, so a distance above 0.95 allows a slight overlap.
  for (int i = 1; i < 30; ++i)
    crowd.push_back(Clone(first, {Math::Direction(i * 137.0f) * (i * 0.03f), 0}, Math::kNoRotation));
  RunSteps(200);
  for (size_t i = 0; i < crowd.size(); ++i) {
    for (size_t j = 0; j < i; ++j) ASSERT_GT(glm::distance(crowd[i]->Position(), crowd[j]->Position()), 0.95f);
  }
  EXPECT_THAT(ghost->Position(), IsAt(0.2, 0.1));
}

TEST_F(BodyTest, SolidsStopARunnerAndFollowTheirNodes) {
  struct Case {
    const char* wall;
    float speed;
    float stop;
  };
  // The runner's radius is 0.5, so it stops that far before the solid. The first loop ends at 4,
  // giving 3.5. The second is mirrored and three times as wide, 4 * 3 / 2 = 6, giving 5.5. The
  // turned box has its offset at (4, 0) and is 2 wide, so its face is at 3, giving 2.5.
  const Case cases[] = {
      {R"("LoopShape": {"radius": 4})", 60, 3.5f},  // farther in one step than the runner is wide
      {R"("LoopShape": {"size": [4, 4]}, "scale": [-3, 1])", 5, 5.5f},
      {R"("BoxShape": {"size": [8, 2], "offset": [0, -4]}, "rotation": 90)", 5, 2.5f},
      {R"("Body": {"type": "Kinematic"}, "children": {"arm": {"position": [4, 0], "scale": 2, "CircleShape": {}}})", 5,
       2.5f},
  };
  for (const auto& [members, speed, stop] : cases) {
    const Ref<Node> wall = Put("wall", {50, 50}, members);
    const Ref<Node> runner = Put("runner", {0, 0}, kDisc);
    RunSteps();
    // The step before has already placed the solid far away, so it must follow its node here to
    // stop the runner.
    wall->SetPosition(Vec2(0, 0));
    for (int step = 0; step < 80; ++step) {
      // Set anew before each step, since hitting the solid takes the speed away.
      runner->Get<Body>()->SetVelocity({speed, 0});
      RunSteps();
    }
    EXPECT_NEAR(runner->Position().x, stop, 0.05) << members;
    // Gone at once, so that neither is in the way of the next case.
    wall->DestroyImmediately();
    runner->DestroyImmediately();
  }
}

TEST_F(BodyTest, GrowingASolidPushesItsNeighbourAndScaleZeroIsHarmless) {
  const Ref<Node> block = Put("block", {0, 0}, R"("Body": {"type": "Kinematic"}, "BoxShape": {}, "scale": 0)");
  const Ref<Node> neighbour = Put("neighbour", {2, 0}, kDisc);
  RunSteps(2);
  // From no size to 4 wide: the face comes to x = 2, and the disc of radius 0.5 is pushed out to
  // 2.5.
  block->SetLocalScale(4);
  RunSteps(40);
  EXPECT_NEAR(neighbour->Position().x, 2.5, 0.02);
}

TEST_F(BodyTest, NonFiniteValuesAreRefused) {
  const Ref<Body> body = Put("enemy", {0, 0}, kDisc)->Get<Body>();
  body->SetVelocity({std::numeric_limits<float>::quiet_NaN(), 0});
  body->AddForce({0, std::numeric_limits<float>::infinity()});
  RunSteps(2);
  // Each refused call logs one error, and the body stays where it was.
  EXPECT_EQ(TakeErrors().size(), 2u);
  EXPECT_THAT(body->Position(), IsAt(0, 0));
}

// A watch runs before each step, and a recording taken in it steps again alone as the game's world stepped: with each
// body's velocity, a body put somewhere by hand put there too, and one that came made where it came.
TEST_F(BodyTest, AWorldRecordedBeforeEachStepStepsAgainAsTheGamesDid) {
  const Ref<Body> body = Put("enemy", {0, 0}, kDisc)->Get<Body>();
  const Ref<Node> player = Put("player", {0, 30}, kDisc);
  // The first function picks out the player, which is left out of the distances. They are measured
  // from the point the second one returns, here the origin.
  StepRecording recording([&](const Shape& shape) { return shape.GetNode() == player; }, [] { return Vec2(0); });
  int watched = 0;
  Physics::WatchSteps([&] {
    ++watched;
    recording.Take();
  });
  body->SetVelocity({3, 0});
  RunSteps(2);
  // Placed by hand between two steps. A replay that followed the velocity alone would reach 0.18,
  // not 10.06.
  body->SetPosition(Vec2(10, 0));
  RunSteps();
  const Ref<Body> later = Put("enemy", {0, -20}, kDisc)->Get<Body>();
  later->SetVelocity({0, -6});
  RunSteps();
  // An empty function ends the watch, so the step after it is neither counted nor recorded.
  Physics::WatchSteps({});
  RunSteps();
  ASSERT_EQ(watched, 4);
  ASSERT_EQ(recording.Steps(), 4);
  EXPECT_NEAR(recording.MedianDistance(), 20, 1e-3f);  // of the two enemies before the last step taken: the upper

  StepRecording::Replay replay = recording.StepAgain();
  for (int step = 0; step < 3; ++step) EXPECT_TRUE(replay.Step());
  EXPECT_NEAR(replay.MedianDistance(), 10.06f, 1e-3f);  // only one enemy yet, where the game put it and one step on
  EXPECT_TRUE(replay.Step());
  // With the four recorded steps used up, a further call reports false and leaves the count alone.
  EXPECT_FALSE(replay.Step());
  EXPECT_EQ(replay.Stepped(), 4);
  EXPECT_NEAR(replay.MedianDistance(), 20.12f, 1e-3f);  // the one that came, after a step at 6 a second
  EXPECT_EQ(replay.ContactsPerStep(), 0);
}

}  // namespace

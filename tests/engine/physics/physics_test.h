/*
 * Gives physics tests a small world to work in: the constructor writes the layer table, Put spawns
 * named nodes from JSON members, and RunSteps moves time on by whole steps. Positions read after a
 * step are drawn poses, so TruePosition and the tolerant IsAt serve to check the simulated ones.
 */
#pragma once

#include "engine/physics/physics.h"
#include "engine/runtime/application.h"
#include "support/engine_test.h"

class PhysicsTest : public EngineTest {
 protected:
  PhysicsTest() {
    WriteAsset("Configs/Layers.json", R"({"@type": "LayerTable",
      "names": ["Default", "Ghost", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "Enemy"],
      "pairs": [["Default", "Default"], ["Default", "Enemy"], ["Enemy", "Enemy"]]})");
  }

  // Frames of exactly one physics step. What they draw is the pose from before that step.
  static void RunSteps(int count = 1) {
    for (int i = 0; i < count; ++i) Application::RunFrame(0.02);
  }

  // Where the simulation has the object.
  static Vec2 TruePosition(const Ref<Node>& node) {
    // The simulated pose is on the node only between these two calls; Interpolate puts the drawn
    // pose back for the caller.
    Physics::BeginStep();
    const Vec2 position = node->Position();
    Physics::Interpolate();
    return position;
  }

  Ref<Node> Put(const std::string& name, Vec2 position, const std::string& members, Ref<Node> parent = nullptr) {
    const Ref<Node> node =
        Spawn(fmt::format(R"({{"position": [{}, {}], {}}})", position.x, position.y, members), parent);
    node->SetName(name);
    return node;
  }

  static constexpr const char* kDisc = R"("Body": {}, "CircleShape": {})";
  static constexpr const char* kTrigger = R"("CircleShape": {"trigger": true})";
};

MATCHER_P2(IsAt, x, y, "") { return glm::distance(Vec2(arg), Vec2(x, y)) < 1e-3f; }

/*
 * Drives small node trees through whole frames and compares the hooks that ran, in order, with an
 * expected string. Tracer appends to one namespace-level trace, and TakeTrace empties it, so an
 * expectation covers just what happened since the last take. Tests that build tracers by hand take
 * the trace once before the frames they check, which drops the entries from creation. Counter
 * serves the timing tests, where totals matter and not order.
 */
#include "engine/assets/types.h"
#include "engine/runtime/application.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string trace;

// Notes "<object>.<hook>" for every hook, and does what the test planted for it.
class Tracer : public Component {
 public:
  std::map<std::string, std::function<void()>> on;

 private:
  // The entry is written before the planted action runs, so hooks set off by that action follow it
  // in the trace. Extracting the action makes it run once, and the extracted node keeps the
  // function alive even if the action destroys this component.
  void Note(const std::string& hook) {
    trace += (trace.empty() ? "" : " ") + GetNode()->Name() + "." + hook;
    if (const auto planted = on.extract(hook)) planted.mapped()();
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnPhysicsStep() override { Note("physics"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroyed() override { Note("destroyed"); }
  void OnApplicationQuit() override { Note("quit"); }
};

class EarlyTracer final : public Tracer {
 public:
  // Lower runs earlier: b comes before a in the first test although a stands first in the scene.
  static constexpr int kExecutionOrder = -5;
};

class Counter final : public Component {
 public:
  int steps = 0;
  int updates = 0;
  float seconds = 0;

 private:
  void OnPhysicsStep() override { ++steps; }
  void OnUpdate() override {
    ++updates;
    seconds += Time::Delta();
  }
};

class LifeCycleTest : public EngineTest {
 protected:
  // Scenes and spawned JSON refer to components by type name, so these must be registered before
  // any test body loads one.
  LifeCycleTest() { Types::Register<Tracer, EarlyTracer>(); }

  static std::string TakeTrace() { return std::exchange(trace, {}); }
  static Ref<Tracer> Make(const std::string& name, Ref<Node> parent = nullptr) {
    return Node::Create(name, parent)->Add<Tracer>();
  }
};

TEST_F(LifeCycleTest, ASceneRunsEveryHookInExecutionOrder) {
  WriteAsset("Scenes/test.json", R"({"children": {"a": {"Tracer": {}}, "b": {"EarlyTracer": {}}}})");
  Scene::Load("test");
  EXPECT_EQ(TakeTrace(), "b.create b.enable a.create a.enable");
  // One second holds 50 physics steps, so a step is 0.02 s and a frame of 0.021 s owes exactly
  // one.
  Application::RunFrame(0.021);
  EXPECT_EQ(TakeTrace(), "b.start a.start b.physics a.physics b.update a.update b.late a.late");
  Application::Quit();
  EXPECT_EQ(TakeTrace(), "b.quit a.quit");
  // Quitting calls the quit hooks but destroys nothing.
  EXPECT_EQ(Scene::ObjectCount(), 2);
  EXPECT_FALSE(Scene::Find("a")->Parent());
}

// Creation waits for the first activation and start for the first frame after it; neither comes
// back when the object is switched on again. No physics entry appears because the frames add up to
// 1/60 + 0.001 + 0.001, about 0.0187 s, less than one step.
TEST_F(LifeCycleTest, APooledObjectIsCreatedAndStartedOnlyOnce) {
  const Ref<Node> root = Spawn(R"({"active": false, "children": {"a": {"Tracer": {}}}})");
  RunFrames();
  EXPECT_EQ(TakeTrace(), "");
  root->SetActive(true);
  root->SetActive(false);
  root->SetActive(true);
  EXPECT_EQ(TakeTrace(), "a.create a.enable a.disable a.enable");
  Application::RunFrame(0.001);
  root->SetActive(false);
  root->SetActive(true);
  Application::RunFrame(0.001);
  EXPECT_EQ(TakeTrace(), "a.start a.update a.late a.disable a.enable a.update a.late");
}

TEST_F(LifeCycleTest, SwitchingAWarmObjectAllocatesNothing) {
  const Ref<Counter> counter = Node::Create("child", Node::Create("root"))->Add<Counter>();
  const auto cycle = [&] {
    counter->GetNode()->Parent()->SetActive(false);
    counter->GetNode()->Parent()->SetActive(true);
    RunFrames();
  };
  // Two uncounted rounds let buffers grow to their lasting size before the third is measured.
  cycle();
  cycle();
  EXPECT_EQ(CountAllocations(cycle), 0u);
}

// Hiding inside the create hook breaks off the activation: a is not enabled and b not even
// created. The next activation goes on from there, with no second create for a.
TEST_F(LifeCycleTest, AnObjectMayHideItselfWhileItIsCreated) {
  const Ref<Node> root = Spawn(R"({"name": "a", "active": false, "Tracer": {}, "children": {"b": {"Tracer": {}}}})");
  root->Get<Tracer>()->on["create"] = [&] { root->SetActive(false); };
  root->SetActive(true);
  EXPECT_EQ(TakeTrace(), "a.create");
  root->SetActive(true);
  EXPECT_EQ(TakeTrace(), "a.enable b.create b.enable");
}

// A component disabled in mid-frame is skipped for the rest of it, and an exception ends just the
// hook that threw: a still gets its late update, and the error is kept for TakeErrors.
TEST_F(LifeCycleTest, WhatIsSwitchedOffOrFailsDoesNotDisturbTheFrame) {
  const Ref<Tracer> a = Make("a");
  const Ref<Tracer> b = Make("b");
  Make("c");
  a->on["update"] = [&] {
    b->SetEnabled(false);
    throw std::runtime_error("broken");
  };
  TakeTrace();
  RunFrames();
  EXPECT_EQ(TakeTrace(), "a.start b.start c.start a.update b.disable c.update a.late c.late");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

// Destroy only marks the tree, so both objects finish update and late update first. The second
// call adds no second round of hooks, and all disable hooks come before the first destroyed hook.
TEST_F(LifeCycleTest, DestructionWaitsForTheFramesEndAndKillsEveryHandle) {
  const Ref<Tracer> a = Make("a");
  const Ref<Tracer> b = Make("b", a->GetNode());
  a->on["update"] = [&] {
    a->GetNode()->Destroy();
    a->GetNode()->Destroy();
  };
  TakeTrace();
  RunFrames();
  EXPECT_EQ(TakeTrace(), "a.start b.start a.update b.update a.late b.late a.disable b.disable a.destroyed b.destroyed");
  EXPECT_EQ(Scene::ObjectCount(), 0);

  // New objects must not bring an old handle back to life, even if they take over the freed place.
  for (int i = 0; i < 4; ++i) Make("successor");
  EXPECT_FALSE(b);
  EXPECT_THROW(b->Enabled(), MissingReference);
}

// Here the destructions nest: b's disable hook destroys its parent while b is itself going. The
// inner call finishes first, so a.destroyed precedes b.destroyed, and b is not disabled twice.
TEST_F(LifeCycleTest, HooksMayDestroyWhatIsBeingDestroyed) {
  const Ref<Tracer> parent = Make("a");
  const Ref<Tracer> child = Make("b", parent->GetNode());
  child->on["update"] = [&] { child->GetNode()->DestroyImmediately(); };
  child->on["disable"] = [&] { parent->GetNode()->DestroyImmediately(); };
  TakeTrace();
  RunFrames();
  EXPECT_EQ(TakeTrace(), "a.start b.start a.update b.update b.disable a.disable a.destroyed b.destroyed");
  EXPECT_EQ(Scene::ObjectCount(), 0);
}

TEST_F(LifeCycleTest, AtTimeScaleZeroOnlyUnscaledThingsGoOn) {
  const Ref<Counter> counter = Node::Create("counter")->Add<Counter>();
  RunSeconds(1);
  EXPECT_EQ(counter->steps, 50);

  const Ref<Node> scaled = Node::Create("scaled");
  const Ref<Tracer> unscaled = Make("unscaled");
  scaled->Destroy(0.5f);
  // Removes the component alone, so its node can still be found at the end.
  unscaled->Remove(0.5f, Clock::Unscaled);
  Time::SetScale(0);
  Time::SetScale(-1);
  Time::SetScale(NAN);
  Time::SetScale(1e30f);  // a frame would owe physics steps without end
  EXPECT_EQ(TakeErrors().size(), 3u);
  EXPECT_EQ(Time::Scale(), 0);
  RunSeconds(1);
  EXPECT_EQ(counter->steps, 50);
  // Updates go on at 60 a second for both seconds, while the scaled delta adds nothing in the
  // second one.
  EXPECT_EQ(counter->updates, 120);
  EXPECT_NEAR(counter->seconds, 1, 1e-4);
  EXPECT_TRUE(scaled);
  EXPECT_FALSE(unscaled);
  EXPECT_TRUE(Scene::Find("unscaled"));
}

TEST_F(LifeCycleTest, FreezingInAStepStopsFurtherStepsButKeepsTheFramesTime) {
  const Ref<Counter> counter = Node::Create("counter")->Add<Counter>();
  Make("a")->on["physics"] = [] { Time::SetScale(0); };
  // The frame is cut to kLongestFrame, which owes several steps. The first sets the scale to zero
  // and the rest are dropped, yet the update still gets the delta fixed before the freeze.
  Application::RunFrame(30);
  EXPECT_EQ(counter->steps, 1);
  EXPECT_FLOAT_EQ(counter->seconds, Time::kLongestFrame);
}

}  // namespace

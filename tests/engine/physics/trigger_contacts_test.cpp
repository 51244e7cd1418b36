/*
 * Checks when trigger contacts begin, last and end, and what handlers may do meanwhile. Listener
 * writes down each call as a word and a node name; tests move or switch nodes, run steps, and
 * compare what Take returns. The last test uses Reaper instead, whose handler queries and switches
 * nodes off, to count allocations.
 */
#include "engine/physics/physics_test.h"
#include "support/allocations.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Listener final : public Component, public ITriggerListener {
 public:
  void OnTriggerEnter(Shape& other) override {
    // A contact must not be reported before the component has started.
    EXPECT_TRUE(hasStarted);
    Note("enter", other);
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay(Shape& other) override { Note("stay", other); }
  void OnTriggerExit(Shape& other) override { Note("exit", other); }

  // Empties the list as well, so each call returns only what was heard since the one before.
  std::vector<std::string> Take() { return std::exchange(*heard, {}); }

  std::function<void(Shape&)> onEnter;
  // Shared, so that a test can hold on to the list and read it after the component is destroyed.
  Shared<std::vector<std::string>> heard = MakeShared<std::vector<std::string>>();

 private:
  void OnStart() override { hasStarted = true; }
  void Note(const std::string& what, Shape& other) { heard->push_back(what + " " + other.GetNode()->Name()); }

  bool hasStarted = false;
};

using TriggerTest = PhysicsTest;

TEST_F(TriggerTest, BothSidesHearEnterStayAndExitForEveryKindOfShape) {
  const char* const others[] = {
      kDisc,
      kTrigger,
      R"("BoxShape": {})",
      R"("Body": {"type": "Static"}, "BoxShape": {"trigger": true})",
      R"("Body": {"type": "Kinematic"}, "LoopShape": {"radius": 0.6})",
      R"("layer": "Enemy", "LoopShape": {"size": [1, 1], "trigger": true})",
  };
  for (const char* members : others) {
    SCOPED_TRACE(members);
    const Ref<Listener> zone = Put("zone", {-9, 0}, kTrigger)->Add<Listener>();
    const Ref<Listener> other = Put("other", {0, 0}, members)->Add<Listener>();
    // A listener that is switched off still hears its contacts, as the expectations for both sides
    // show.
    other->SetEnabled(false);
    RunSteps();
    // Two discs of radius 0.5 touch at a distance of 0.9 and are apart at 1.2. Three steps in
    // touch give one enter and two stays; of the two steps after that, only the first has an exit
    // to tell.
    zone->SetPosition(Vec2(-0.9f, 0));
    RunSteps(3);
    zone->SetPosition(Vec2(-1.2f, 0));
    RunSteps(2);
    EXPECT_THAT(zone->Take(), ElementsAre("enter other", "stay other", "stay other", "exit other"));
    EXPECT_THAT(other->Take(), ElementsAre("enter zone", "stay zone", "stay zone", "exit zone"));
    zone->GetNode()->DestroyImmediately();
    other->GetNode()->DestroyImmediately();
  }
}

TEST_F(TriggerTest, NoContactWithinABodyBetweenSolidsAcrossLayersOrInsideALoop) {
  // The second circle lies at (0, 3), right on the ghost, whose layer is in no pair. The hat
  // belongs to the same body as the player's shapes, and the player stands inside the fence
  // without touching its line.
  const Ref<Node> player = Put("player", {0, 0}, R"("Body": {}, "CircleShape": {}, "CircleShape#2": {"trigger": true,
      "offset": [0, 3]}, "children": {"hat": {"CircleShape": {"trigger": true}}})");
  const Ref<Listener> listener = player->Add<Listener>();
  Put("rock", {0.9f, 0}, R"("CircleShape": {})");
  Put("fence", {0, 0}, R"("LoopShape": {"radius": 8, "trigger": true})");
  const Ref<Node> ghost = Put("ghost", {0, 3}, std::string(R"("layer": "Ghost", )") + kTrigger);
  RunSteps(3);
  EXPECT_THAT(listener->Take(), IsEmpty());

  // Nothing moves here: Enemy pairs with Default and Ghost with nothing, so the change of layer
  // alone starts and ends the contact.
  ghost->SetLayer(Layers::Index("Enemy"));
  RunSteps();
  ghost->SetLayer(Layers::Index("Ghost"));
  RunSteps();
  EXPECT_THAT(listener->Take(), ElementsAre("enter ghost", "exit ghost"));
}

TEST_F(TriggerTest, SwitchingOffExitsAtOnceAndSwitchingOnEntersAfresh) {
  const Ref<Listener> zone = Put("zone", {0, 0}, kTrigger)->Add<Listener>();
  const Ref<Node> enemy = Put("enemy", {0, 0}, kDisc);
  const std::function<void(bool)> switches[] = {
      [&](bool on) { enemy->SetActive(on); },
      [&](bool on) { enemy->Get<Shape>()->SetEnabled(on); },
      [&](bool on) { enemy->Get<Body>()->SetSimulated(on); },
      [&](bool on) { zone->Get<Shape>()->SetEnabled(on); },
      [&](bool on) { zone->SetActive(on); },
  };
  RunSteps();
  zone->Take();
  for (const auto& setOn : switches) {
    setOn(false);
    // No step has run since the switch, so the exit must come from within the switching call
    // itself. The enter below does need a step.
    EXPECT_THAT(zone->Take(), ElementsAre("exit enemy"));
    setOn(true);
    RunSteps();
    EXPECT_THAT(zone->Take(), ElementsAre("enter enemy"));
  }
  enemy->Destroy();
  RunSteps(2);
  // Destroy takes effect later than the call: the first step still reports a stay, and the exit
  // follows.
  EXPECT_THAT(zone->Take(), ElementsAre("stay enemy", "exit enemy"));
}

TEST_F(TriggerTest, HandlersMayCloneSwitchDestroyAndThrow) {
  const Ref<Node> first = Put("a", {3, 0}, kTrigger);
  const Ref<Node> second = Put("b", {0, 0}, kTrigger);
  const Ref<Node> third = Put("c", {-3, 0}, kDisc);
  Put("d", {0, 3}, kDisc);
  const Ref<Listener> blast = Put("blast", {0, 0}, R"("CircleShape": {"trigger": true, "radius": 5})")->Add<Listener>();
  blast->onEnter = [&](Shape& other) {
    // Only the contact with "a" sets things off; the handler returns early for the others.
    if (first != other.GetNode()) return;
    second->SetActive(false);
    second->SetActive(true);
    third->DestroyImmediately();
    Clone(first)->SetName("copy");
    throw std::runtime_error("a faulty weapon");
  };
  RunSteps();
  // Switching b off and on drops it from this step, c is gone, and the copy made in the handler
  // isn't reported yet. The exception costs one logged error and doesn't keep d from being
  // reported.
  EXPECT_THAT(blast->Take(), ElementsAre("enter a", "enter d"));
  EXPECT_EQ(TakeErrors().size(), 1u);

  // A shot that is used up by its next hit hits nothing more.
  const auto heard = blast->heard;
  // The stays of a and d come first, then the enter of b destroys the zone. That ends its three
  // open contacts at once, and the copy, which also lies within the radius, is no longer reported.
  blast->onEnter = [&](Shape&) { blast->GetNode()->DestroyImmediately(); };
  RunSteps();
  EXPECT_THAT(*heard, ElementsAre("stay a", "stay d", "enter b", "exit a", "exit d", "exit b"));
}

TEST_F(TriggerTest, ChildOfASpinningBodyHitsOnceATurn) {
  const Ref<Node> rotor = Put("rotor", {0, 0}, R"("Body": {"type": "Kinematic"},
      "children": {"blade": {"position": [3, 0], "CircleShape": {"trigger": true}}})");
  const Ref<Listener> atRotor = rotor->Add<Listener>();
  const Ref<Listener> atBlade = rotor->Find("blade")->Add<Listener>();
  Put("enemy", {-3, 0}, kDisc);
  // At 360 degrees a second the blade starts opposite the enemy and passes it after 0.5, 1.5 and
  // 2.5 seconds, hence three enters in three seconds. They go to the blade's own node, not to the
  // rotor that carries the body.
  rotor->Get<Body>()->SetAngularVelocity(360);
  RunSeconds(3);
  EXPECT_EQ(std::ranges::count(atBlade->Take(), "enter enemy"), 3);
  EXPECT_THAT(atRotor->Take(), IsEmpty());
}

TEST_F(TriggerTest, PressingAgainstAFenceIsOneLongContact) {
  Put("fence", {0, 0}, R"("LoopShape": {"radius": 6})");
  const Ref<Node> player =
      Put("player", {5, 0}, R"("Body": {}, "CircleShape": {}, "CircleShape#2": {"trigger": true})");
  const Ref<Listener> listener = player->Add<Listener>();
  for (int step = 0; step < 100; ++step) {
    // Set anew before each step, since hitting the fence changes the velocity. At 0.08 a step the
    // player needs about seven steps to reach the line, which leaves more than 90 steps in
    // contact.
    player->Get<Body>()->SetVelocity({4, 2});
    RunSteps();
  }
  const std::vector<std::string> heard = listener->Take();
  EXPECT_GT(heard.size(), 90u);
  EXPECT_EQ(std::ranges::count(heard, "enter fence"), 1);
}

// Queries and switches off the other node from within the handler, the way a weapon with pooled
// targets would.
class Reaper final : public Component, public ITriggerListener {
 public:
  void OnTriggerEnter(Shape& other) override {
    hits += Physics::OverlapCircle(other.Position(), 3).Count();
    other.SetActive(false);
  }

  int hits = 0;
};

TEST_F(TriggerTest, ContactsQueriesAndPooledReuseAllocateNothingOnceWarm) {
  const Ref<Reaper> reaper = Put("zone", {0, 0}, R"("BoxShape": {"trigger": true, "size": [30, 2]})")->Add<Reaper>();
  std::vector<Ref<Node>> pool;
  // Half the pool is solid and half are triggers, and all wait at y = 9, above the zone, which
  // ends at y = 1.
  for (int i = 0; i < 10; ++i) pool.push_back(Put("enemy", {0, 9}, i % 2 == 0 ? kDisc : kTrigger));
  const auto wave = [&] {
    for (size_t i = 0; i < pool.size(); ++i) {
      pool[i]->SetPosition(Vec2(i, 0));
      pool[i]->SetActive(true);
    }
    RunSteps(2);
  };
  // The first waves may allocate while buffers grow to the size they need; the wave that is
  // counted repeats the same work.
  for (int i = 0; i < 3; ++i) wave();
  reaper->hits = 0;
  EXPECT_EQ(CountAllocations(wave), 0u);
  // Ten nodes enter, so more than ten hits show that the handlers ran and their queries found
  // neighbours too.
  EXPECT_GT(reaper->hits, 10);
}

}  // namespace

/*
 * Records what a physics world holds at its steps, then replays it in a world of the physics
 * library alone to measure the stepping by itself. While it watches, each step hands the world to
 * `Take`, which appends a `Step` whose bodies refer by index to `looks`, the store of settings and
 * shapes that the steps share. `StepBare` reads both, makes and destroys bodies in its own world
 * as the record has them come and go, and leaves the record unchanged.
 */
#include "step_recording.h"

#include <box2d/b2_chain_shape.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <unordered_map>

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "meter.h"

namespace {

// Farther than a body goes in a step, and nearer than any place the game puts one: the copy is moved there too.
constexpr float kPutThere = 1;

std::unique_ptr<b2Shape> Copy(const b2Shape& shape) {
  switch (shape.GetType()) {
    case b2Shape::e_circle:
      return std::make_unique<b2CircleShape>(static_cast<const b2CircleShape&>(shape));
    case b2Shape::e_polygon:
      return std::make_unique<b2PolygonShape>(static_cast<const b2PolygonShape&>(shape));
    case b2Shape::e_edge:
      return std::make_unique<b2EdgeShape>(static_cast<const b2EdgeShape&>(shape));
    case b2Shape::e_chain: {
      const auto& chain = static_cast<const b2ChainShape&>(shape);
      auto copy = std::make_unique<b2ChainShape>();
      // A chain owns its array of vertices, so the copy allocates its own through `CreateChain`.
      // The neighbours beyond both ends go along, because they shape how bodies collide at the
      // ends.
      copy->CreateChain(chain.m_vertices, chain.m_count, chain.m_prevVertex, chain.m_nextVertex);
      return copy;
    }
    case b2Shape::e_typeCount:
      break;
  }
  throw std::logic_error("a shape of no known type");
}

}  // namespace

void StepRecording::Start() {
  // The three go together: steps hold indices into `looks`, and `seen` holds addresses that may
  // belong to other bodies by the next recording.
  steps.clear();
  looks.clear();
  seen.clear();
  watching = true;
  Physics::WatchSteps([this](const b2World& world) {
    Meter::Leave leave;  // the recording is the bench's work, not the game's
    Take(world);
  });
}

void StepRecording::Stop() {
  // A second call, or the destructor after a `Stop`, ends here and so leaves alone a watcher that
  // another recording has set since.
  if (!std::exchange(watching, false)) return;
  Physics::WatchSteps({});
}

void StepRecording::Take(const b2World& world) {
  Step& step = steps.emplace_back();
  step.continuous = world.GetContinuousPhysics();
  step.gravity = world.GetGravity();
  step.contacts = world.GetContactCount();
  step.player = playerPosition ? playerPosition() : Vec2(0);
  step.bodies.reserve(world.GetBodyCount());
  for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    if (!body->GetFixtureList()) continue;  // a dying enemy, which meets nothing
    step.bodies.push_back({LooksOf(*body), body->GetPosition(), body->GetAngle(), body->GetLinearVelocity()});
  }
}

// Gives the index of the body's looks and adds an entry when its address is new or its fixture
// list starts with another fixture. Otherwise the earlier entry is shared, so a long recording
// copies the shapes once and not at each step.
int StepRecording::LooksOf(const b2Body& body) {
  const auto [entry, isNew] = seen.try_emplace(&body, Seen{body.GetFixtureList(), 0});
  if (!isNew && entry->second.firstFixture == body.GetFixtureList()) return entry->second.looks;

  // A body seen for the first time, or one whose shapes have changed since, perhaps another at the same address.
  Looks& copy = looks.emplace_back();
  copy.body.type = body.GetType();
  copy.body.fixedRotation = body.IsFixedRotation();
  copy.body.bullet = body.IsBullet();
  copy.body.linearDamping = body.GetLinearDamping();
  copy.body.angularDamping = body.GetAngularDamping();
  copy.body.gravityScale = body.GetGravityScale();
  copy.body.allowSleep = body.IsSleepingAllowed();
  copy.isPlayer = isPlayer && isPlayer(body);
  for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    copy.shapes.push_back(Copy(*fixture->GetShape()));
    b2FixtureDef& definition = copy.fixtures.emplace_back();
    // The pointer stays good while `looks` and `shapes` grow: the owning pointers move, but the
    // shape keeps its place on the heap.
    definition.shape = copy.shapes.back().get();
    definition.density = fixture->GetDensity();
    definition.friction = fixture->GetFriction();
    definition.restitution = fixture->GetRestitution();
    definition.restitutionThreshold = fixture->GetRestitutionThreshold();
    definition.isSensor = fixture->IsSensor();
    definition.filter = fixture->GetFilterData();
  }
  // The old entry stays in `looks`, since earlier steps still refer to it by index.
  entry->second = {body.GetFixtureList(), static_cast<int>(looks.size()) - 1};
  return entry->second.looks;
}

double StepRecording::ContactsPerStep() const {
  double sum = 0;
  for (const Step& step : steps) sum += step.contacts;
  return steps.empty() ? 0 : sum / static_cast<double>(steps.size());
}

StepRecording::Bare StepRecording::StepBare() const {
  Bare bare;
  if (steps.empty()) return bare;
  b2World world(steps.front().gravity);
  world.SetAllowSleeping(false);  // as the game's
  // Both run parallel to `looks`, so a body whose shapes changed counts as another one here: the
  // new index is made and the old one destroyed in the same step.
  std::vector<b2Body*> made(looks.size(), nullptr);
  std::vector<int> stepped(looks.size(), -1);  // the last step that has each body
  double contacts = 0;
  Meter meter;
  meter.Begin();
  for (size_t index = 0; index < steps.size(); ++index) {
    if (index == 1) meter.Begin();  // again: the first step found the contacts
    const Step& step = steps[index];
    for (const State& state : step.bodies) {
      b2Body*& body = made[state.looks];
      stepped[state.looks] = static_cast<int>(index);
      if (!body) {
        b2BodyDef definition = looks[state.looks].body;
        definition.position = state.position;
        definition.angle = state.angle;
        body = world.CreateBody(&definition);
        for (const b2FixtureDef& fixture : looks[state.looks].fixtures) body->CreateFixture(&fixture);
      } else if (b2DistanceSquared(body->GetPosition(), state.position) > kPutThere * kPutThere) {
        // A copy that is 0.5 off gives 0.25 against 1 and stays where its own stepping took it;
        // one that is 3 off gives 9 and is moved.
        body->SetTransform(state.position, state.angle);
      }
      body->SetLinearVelocity(state.velocity);
    }
    for (size_t looked = 0; looked < made.size(); ++looked) {
      // A body missing from step 5 still has 4 or less in `stepped`, so it is destroyed. The null
      // lets it be made again if the same looks return.
      if (made[looked] && stepped[looked] != static_cast<int>(index)) {
        world.DestroyBody(made[looked]);
        made[looked] = nullptr;
      }
    }
    if (index > 0) contacts += world.GetContactCount();
    world.SetContinuousPhysics(step.continuous);
    world.Step(Time::kPhysicsStep, Physics::kVelocityIterations, Physics::kPositionIterations);
  }
  bare.reading = meter.End("bare");
  // Ten recorded steps give nine counted ones. A single step gives none, and the next line then
  // avoids dividing by zero.
  bare.steps = static_cast<int>(steps.size()) - 1;
  bare.contactsPerStep = bare.steps > 0 ? contacts / bare.steps : 0;

  std::vector<float> distances;
  const b2Vec2 player(steps.back().player.x, steps.back().player.y);
  for (size_t looked = 0; looked < made.size(); ++looked) {
    if (made[looked] && made[looked]->GetType() == b2_dynamicBody && !looks[looked].isPlayer)
      distances.push_back(b2Distance(made[looked]->GetPosition(), player));
  }
  bare.medianDistance = Median(std::move(distances));
  return bare;
}

float StepRecording::MedianDistance() const {
  if (steps.empty()) return 0;
  std::vector<float> distances;
  const b2Vec2 player(steps.back().player.x, steps.back().player.y);
  for (const State& state : steps.back().bodies) {
    if (looks[state.looks].body.type == b2_dynamicBody && !looks[state.looks].isPlayer)
      distances.push_back(b2Distance(state.position, player));
  }
  return Median(std::move(distances));
}

// Partly sorts its own copy, just enough to put the middle value in its place. An even count gives
// the upper of the two: for 1, 2, 3 and 4 the index is 2 and the answer 3.
float Median(std::vector<float> values) {
  if (values.empty()) return 0;
  const auto middle = values.begin() + std::ssize(values) / 2;
  std::ranges::nth_element(values, middle);
  return *middle;
}

/*
 * Copies the state of the game's physics world each time it is asked to, and later drives a
 * b2World of its own through the same steps. Each Step holds one State for every body with
 * fixtures, and a State names its body's shapes and settings by an index into a shared list, so
 * these are copied once and not once a step. A Replay makes its bodies from that list, finds them
 * again by the same index, and corrects them from the States before it steps its world.
 */
#include "engine/physics/step_recording.h"

#include <box2d/b2_body.h>
#include <box2d/b2_chain_shape.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"

namespace {

// Farther than a body goes in a step, and nearer than any place the game puts one: the copy is moved there too.
constexpr float kPutThere = 1;

// Gives a copy that the recording owns, since the game's fixture and its shape may be gone by the
// time of a replay.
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
      // A chain owns its vertex array and frees it in its destructor, so a plain copy would have
      // both free the same one. CreateChain allocates anew. A closed loop survives this too: Box2D
      // stores its first vertex again at the end, and its neighbours as the previous and next
      // vertex.
      auto copy = std::make_unique<b2ChainShape>();
      copy->CreateChain(chain.m_vertices, chain.m_count, chain.m_prevVertex, chain.m_nextVertex);
      return copy;
    }
    case b2Shape::e_typeCount:
      break;
  }
  throw std::logic_error("a shape of no known type");
}

}  // namespace

struct StepRecording::Taken {
  struct Looks {  // a body and its shapes
    b2BodyDef body;
    // Their shape pointers lead to the objects that `shapes` owns on the heap, so they stay good
    // when either vector grows or the whole Looks is moved.
    std::vector<b2FixtureDef> fixtures;
    std::vector<std::unique_ptr<b2Shape>> shapes;
    bool isPlayer = false;
  };
  struct State {
    // An index and not a pointer, because the list of looks grows while steps are taken.
    int looks;  // the index of its looks
    b2Vec2 position;
    float angle;
    b2Vec2 velocity;
  };
  struct Step {
    std::vector<State> bodies;
    bool continuous;
    b2Vec2 gravity;
    Vec2 player;
    int contacts;
  };
  struct Seen {
    // Only compared, never followed: the fixture may have been destroyed since.
    const b2Fixture* firstFixture;
    int looks;
  };

  int LooksOf(const b2Body& body);
  float MedianDistance(const std::vector<std::pair<b2Vec2, int>>& bodies, Vec2 player) const;

  std::function<bool(const Shape&)> isPlayer;
  std::function<Vec2()> playerPosition;
  std::vector<Step> steps;
  std::vector<Looks> looks;
  std::unordered_map<const b2Body*, Seen> seen;  // with the looks it had when last taken
};

// Gives the index of the body's looks, copying them only when the body is new or its fixture list
// begins with another fixture. Old looks stay in the list, because earlier steps still refer to
// them. The body must have at least one fixture, which Take sees to.
int StepRecording::Taken::LooksOf(const b2Body& body) {
  // The index 0 is a placeholder until the end of the method, where a new entry gets its real one.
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
  // The library gives a fixture's user data only to those who may change it; it is the fixture's shape.
  const b2Fixture* first = body.GetFixtureList();
  const auto* shape = reinterpret_cast<const Shape*>(const_cast<b2Fixture*>(first)->GetUserData().pointer);
  // Without a predicate, or without a shape in the user data, no body counts as the player's.
  copy.isPlayer = isPlayer && shape && isPlayer(*shape);
  for (const b2Fixture* fixture = first; fixture; fixture = fixture->GetNext()) {
    copy.shapes.push_back(Copy(*fixture->GetShape()));
    b2FixtureDef& definition = copy.fixtures.emplace_back();
    definition.shape = copy.shapes.back().get();
    definition.density = fixture->GetDensity();
    definition.friction = fixture->GetFriction();
    definition.restitution = fixture->GetRestitution();
    definition.restitutionThreshold = fixture->GetRestitutionThreshold();
    definition.isSensor = fixture->IsSensor();
    definition.filter = fixture->GetFilterData();
  }
  // Also replaces the entry of a changed body, so that its next steps find the new looks. With
  // three looks in the list, the index of the one just added is 2.
  entry->second = {first, static_cast<int>(looks.size()) - 1};
  return entry->second.looks;
}

// Of the bodies (where each is, and its looks) that move, but the player's.
float StepRecording::Taken::MedianDistance(const std::vector<std::pair<b2Vec2, int>>& bodies, Vec2 player) const {
  std::vector<float> distances;
  const b2Vec2 from(player.x, player.y);
  for (const auto& [position, looked] : bodies) {
    // Static and kinematic bodies are left out, so walls do not pull the median.
    if (looks[looked].body.type == b2_dynamicBody && !looks[looked].isPlayer)
      distances.push_back(b2Distance(position, from));
  }
  return Median(std::move(distances));
}

StepRecording::StepRecording(std::function<bool(const Shape&)> isPlayer, std::function<Vec2()> playerPosition)
    : taken(std::make_unique<Taken>()) {
  taken->isPlayer = std::move(isPlayer);
  taken->playerPosition = std::move(playerPosition);
}

// Defaulted here and not in the header, because the unique_ptr can only delete a Taken whose
// definition is known.
StepRecording::~StepRecording() = default;

// Appends one step. The contacts are counted before the world moves, which is also when a Replay
// counts its own, so the two averages can be compared.
void StepRecording::Take() {
  const b2World& world = PhysicsWorld::Get().solver.World();
  Taken::Step& step = taken->steps.emplace_back();
  step.continuous = world.GetContinuousPhysics();
  step.gravity = world.GetGravity();
  step.contacts = world.GetContactCount();
  step.player = taken->playerPosition ? taken->playerPosition() : Vec2(0);
  // An upper bound, as bodies without fixtures are skipped below.
  step.bodies.reserve(world.GetBodyCount());
  for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    if (!body->GetFixtureList()) continue;  // a dying enemy, which meets nothing
    step.bodies.push_back({taken->LooksOf(*body), body->GetPosition(), body->GetAngle(), body->GetLinearVelocity()});
  }
}

void StepRecording::Clear() {
  taken->steps.clear();
  taken->looks.clear();
  // An entry left here would hand out an index into the emptied list of looks.
  taken->seen.clear();
}

int StepRecording::Steps() const { return static_cast<int>(taken->steps.size()); }

double StepRecording::ContactsPerStep() const {
  double sum = 0;
  for (const Taken::Step& step : taken->steps) sum += step.contacts;
  return taken->steps.empty() ? 0 : sum / static_cast<double>(taken->steps.size());
}

// Uses the last step only. The positions in it are from before that step ran.
float StepRecording::MedianDistance() const {
  if (taken->steps.empty()) return 0;
  std::vector<std::pair<b2Vec2, int>> bodies;
  for (const Taken::State& state : taken->steps.back().bodies) bodies.emplace_back(state.position, state.looks);
  return taken->MedianDistance(bodies, taken->steps.back().player);
}

// The copy of the world and how far it has come. `made` and `stepped` have one slot for each of
// the looks, so their size is fixed by what was taken when the replay began.
struct StepRecording::Replay::World {
  explicit World(const Taken& taken)
      : taken(taken), made(taken.looks.size(), nullptr), stepped(taken.looks.size(), -1) {
    if (!taken.steps.empty()) world.SetGravity(taken.steps.front().gravity);
    world.SetAllowSleeping(false);  // as the game's
  }

  const Taken& taken;
  b2World world{{0, 0}};
  // Owned by the world; null while the copy has no body with those looks.
  std::vector<b2Body*> made;
  // It starts at -1, which is no step's index.
  std::vector<int> stepped;  // the last step that has each body
  size_t next = 0;
  double contacts = 0;
};

StepRecording::Replay::Replay(std::unique_ptr<World> world) : world(std::move(world)) {}
StepRecording::Replay::Replay(Replay&&) noexcept = default;
StepRecording::Replay& StepRecording::Replay::operator=(Replay&&) noexcept = default;
StepRecording::Replay::~Replay() = default;

StepRecording::Replay StepRecording::StepAgain() const { return Replay(std::make_unique<Replay::World>(*taken)); }

// Brings the copy in line with the next step taken, in this order: makes or corrects the bodies
// present, destroys the others, counts contacts, then steps. A body whose shapes changed has new
// looks, so its new copy is made and its old one destroyed in the same call.
bool StepRecording::Replay::Step() {
  World& at = *world;
  if (at.next >= at.taken.steps.size()) return false;
  const int index = static_cast<int>(at.next++);
  const Taken::Step& step = at.taken.steps[index];
  for (const Taken::State& state : step.bodies) {
    b2Body*& body = at.made[state.looks];
    at.stepped[state.looks] = index;
    if (!body) {
      b2BodyDef definition = at.taken.looks[state.looks].body;
      definition.position = state.position;
      definition.angle = state.angle;
      body = at.world.CreateBody(&definition);
      for (const b2FixtureDef& fixture : at.taken.looks[state.looks].fixtures) body->CreateFixture(&fixture);
    } else if (b2DistanceSquared(body->GetPosition(), state.position) > kPutThere * kPutThere) {
      body->SetTransform(state.position, state.angle);
    }
    // Done for new, moved and drifting copies alike, so each step starts with the velocity that
    // was taken.
    body->SetLinearVelocity(state.velocity);
  }
  // The loop above marked every body present with this index, so a body with an older mark is one
  // that this step lacks.
  for (size_t looked = 0; looked < at.made.size(); ++looked) {
    if (at.made[looked] && at.stepped[looked] != index) {
      at.world.DestroyBody(at.made[looked]);
      at.made[looked] = nullptr;
    }
  }
  // Before the first step the new world has found no contacts yet, and counting that 0 would lower
  // the average.
  if (index > 0) at.contacts += at.world.GetContactCount();
  at.world.SetContinuousPhysics(step.continuous);
  at.world.Step(Time::kPhysicsStep, Physics::kVelocityIterations, Physics::kPositionIterations);
  return true;
}

int StepRecording::Replay::Stepped() const { return static_cast<int>(world->next); }

double StepRecording::Replay::ContactsPerStep() const {
  // One less than the steps made, to match the step left uncounted: after 5 steps the sum is over
  // 4. After none it is -1, and the check below gives 0.
  const int counted = Stepped() - 1;
  return counted > 0 ? world->contacts / counted : 0;
}

float StepRecording::Replay::MedianDistance() const {
  // Also keeps `next - 1` below from wrapping around.
  if (world->next == 0) return 0;
  std::vector<std::pair<b2Vec2, int>> bodies;
  for (size_t looked = 0; looked < world->made.size(); ++looked) {
    if (world->made[looked]) bodies.emplace_back(world->made[looked]->GetPosition(), static_cast<int>(looked));
  }
  return world->taken.MedianDistance(bodies, world->taken.steps[world->next - 1].player);
}

// Takes the values by copy because nth_element reorders them. It finds the middle without sorting
// the rest: of 1, 2, 3 and 4, the index is 2 and the answer 3.
float Median(std::vector<float> values) {
  if (values.empty()) return 0;
  const auto middle = values.begin() + std::ssize(values) / 2;
  std::ranges::nth_element(values, middle);
  return *middle;
}

/*
 * Runs the Box2D world and carries poses between it and the nodes. A body has a twin in that world
 * and, unless it is static, a Motion with its poses before and after the last step and the one its
 * node shows. Moves made by scripts are queued and reach the twins in CatchUp, Step advances the
 * twins, and Show writes blended poses to the nodes. Show catches up by itself, but Step relies on
 * its caller for that.
 */
#include "engine/physics/solver.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <bit>

#include "engine/physics/physics.h"

namespace {

using Physics::kPositionIterations;
using Physics::kVelocityIterations;

b2BodyType TwinType(BodyType type) {
  return type == BodyType::Dynamic ? b2_dynamicBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

// A position that went through a parent's placement and back differs by rounding.
bool SamePlace(Vec2 a, Vec2 b) { return glm::distance(a, b) <= 1e-5f + 1e-6f * glm::length(a); }

bool SameDirection(float radiansA, float radiansB) {
  // Whole turns do not count: 7 and 0.716815 radians lie 2 pi apart, which leaves a remainder of
  // about 0. The tolerance grows with the angle, as rounding does.
  return std::abs(std::remainder(radiansA - radiansB, 2 * Math::kPi)) <= 1e-4f + 1e-6f * std::abs(radiansA);
}

// Whether a child's local placement is its world placement: nothing at or above the object is moved off the origin
// (not even to -0), turned or scaled.
bool PlacesAsWorld(const Node* node) {
  for (; node; node = node->Parent().Get()) {
    const Vec3 position = node->LocalPosition();
    const bool origin = std::bit_cast<uint32_t>(position.x) == 0 && std::bit_cast<uint32_t>(position.y) == 0 &&
                        std::bit_cast<uint32_t>(position.z) == 0;
    if (!origin || node->LocalRotation() != Math::kNoRotation || node->LocalScale() != Vec3(1)) return false;
  }
  return true;
}

}  // namespace

// Without sleep, a resting body is still simulated in each step.
Solver::Solver() : world(std::make_unique<b2World>(b2Vec2(0, -Physics::kGravity))) { world->SetAllowSleeping(false); }

Solver::~Solver() = default;

Solver::Pose Solver::PoseOf(const Node& node) {
  const Pose pose{Vec2(node.Position()), node.Angle() * Math::kDegToRad};
  if (IsFinite(pose.position) && std::isfinite(pose.angle)) return pose;
  Log::Error("{}: a body's placement must be finite", node.Path());
  return {};
}

void Solver::Add(Body& body) {
  Node* const node = body.GetNode();
  const Pose pose = PoseOf(*node);
  b2BodyDef definition;
  definition.type = TwinType(body.bodyType);
  definition.position.Set(pose.position.x, pose.position.y);
  definition.angle = pose.angle;
  definition.linearDamping = body.drag;
  definition.angularDamping = body.angularDrag;
  definition.gravityScale = body.gravityScale;
  body.twin = world->CreateBody(&definition);
  body.SetVelocity(body.keptVelocity);
  body.SetAngularVelocity(body.keptAngularVelocity);
  ApplyMass(body);

  if (body.bodyType == BodyType::Static) return;
  body.slot = static_cast<int>(motions.size());
  // The three poses start out equal, so a new body is not blended in from elsewhere.
  motions.push_back({&body, node, body.twin, pose, pose, pose, node->Position().z});
  NoteNesting(body);
}

void Solver::Remove(Body& body, b2Body* twin) {
  world->DestroyBody(twin);
  if (body.slot < 0) return;
  // A journey holds a plain pointer to its body and must not outlive it.
  std::erase_if(journeys, [&](const Journey& journey) { return journey.body == &body; });
  // The last motion fills the gap and learns its new slot. If it belongs to this very body, the -1
  // below still has the final word.
  motions.back().body->slot = body.slot;
  motions[body.slot] = motions.back();
  motions.pop_back();
  body.slot = -1;
}

void Solver::ApplyMass(Body& body) {
  // Without inertia, contacts can push a body but not turn it. The centre of mass stays at the
  // body's origin, wherever its shapes are.
  const b2MassData noInertia{body.mass, {0, 0}, 0};
  if (body.twin) body.twin->SetMassData(&noInertia);
}

void Solver::MoveTo(Body& body, Vec2 destination) {
  // The last destination given before a step wins. The body needs a slot, because BeginJourney
  // looks up its motion.
  std::erase_if(journeys, [&](const Journey& journey) { return journey.body == &body; });
  journeys.push_back({&body, destination});
}

void Solver::NoteMoved(Body& body) {
  // Moves of a body with a slot during Show are the solver's own. A static body has none, so one
  // dragged along by its parent is still noted and its twin follows.
  if (body.displaced || (showing && body.slot >= 0)) return;
  body.displaced = true;
  displaced.emplace_back(&body);
}

void Solver::NoteNesting(Body& body) {
  if (body.slot < 0) return;
  int nesting = 0;
  for (Ref<Node> above = body.GetNode()->Parent(); above; above = above->Parent()) {
    if (above->Get<Body>()) ++nesting;
  }
  motions[body.slot].nesting = nesting;
  // Never lowered again, which costs Show no more than a pass that finds nothing.
  deepestNesting = std::max(deepestNesting, nesting);
}

void Solver::CatchUp() {
  for (const Ref<Body>& body : displaced) {
    if (!body) continue;
    body->displaced = false;
    if (body->twin) Teleport(*body);
  }
  displaced.clear();
}

// Takes over only what changed: turning or scaling a node must not pull its body back to where it is drawn.
void Solver::Teleport(Body& body) {
  Pose pose = PoseOf(*body.GetNode());
  if (body.slot >= 0) {
    Motion& motion = motions[body.slot];
    // Show writes z along with the position, so a new depth is taken over even if nothing else
    // changed.
    motion.z = motion.node->Position().z;
    // Compared with what is shown, not with the twin. If the node is drawn at x = 2.5 while the
    // twin is at 3, a mere turn leaves the twin at 3; a move to 7 sets all three poses to 7, so
    // nothing blends across the gap.
    const bool moved = !SamePlace(motion.shown.position, pose.position);
    const bool turned = !SameDirection(motion.shown.angle, pose.angle);
    if (!moved && !turned) return;
    if (moved) motion.before.position = motion.after.position = motion.shown.position = pose.position;
    if (turned) motion.before.angle = motion.after.angle = motion.shown.angle = pose.angle;
    pose = motion.after;
  }
  body.twin->SetTransform({pose.position.x, pose.position.y}, pose.angle);
}

void Solver::Step(bool sweep) {
  for (Journey& journey : journeys) BeginJourney(journey);
  world->SetContinuousPhysics(sweep);
  if (watch) watch();
  world->Step(Time::kPhysicsStep, kVelocityIterations, kPositionIterations);
  for (const Journey& journey : journeys) EndJourney(journey);
  journeys.clear();

  for (Motion& motion : motions) {
    const b2Vec2 position = motion.twin->GetPosition();
    motion.before = motion.after;
    motion.after = {{position.x, position.y}, motion.twin->GetAngle()};
  }
  // The poses shown before the step are now `before`, which is blend 0. It also makes the Show(1)
  // that follows do its work instead of returning early.
  shownBlend = 0;
}

void Solver::BeginJourney(Journey& journey) {
  Body& body = *journey.body;
  Motion& motion = motions[body.slot];
  // Box2D would stop short of anything farther.
  if (glm::distance(motion.after.position, journey.destination) > b2_maxTranslation) {
    // The way left is now zero, and so is the velocity below. Step then copies this pose to
    // `before`, so the jump is not blended.
    motion.after.position = journey.destination;
    body.twin->SetTransform({journey.destination.x, journey.destination.y}, motion.after.angle);
  }
  // Has to be read before the journey's velocity replaces it.
  journey.ownVelocity = body.Velocity();
  // With a step of 0.02 seconds, going from 1 to 1.5 takes a velocity of 25.
  body.SetVelocity((journey.destination - motion.after.position) / Time::kPhysicsStep);
  // Box2D applies damping and gravity to the velocity before it moves the body, which would then
  // miss its destination.
  body.twin->SetLinearDamping(0);
  body.twin->SetGravityScale(0);
}

void Solver::EndJourney(const Journey& journey) {
  Body& body = *journey.body;
  // Drops what collisions on the way did to the velocity.
  body.SetVelocity(journey.ownVelocity);
  body.twin->SetLinearDamping(body.drag);
  body.twin->SetGravityScale(body.gravityScale);
}

void Solver::Show(float blend) {
  // Comes before the early return and the writes, so that a place set by a script is taken over
  // and not overwritten with the old pose.
  CatchUp();
  if (blend == shownBlend) return;
  shownBlend = blend;

  // Meanwhile NoteMoved, here and in the index, ignores what merely follows the solver, so these
  // writes do not come back as teleports.
  showing = true;
  Node::SetSolverShowing(true);
  // A body below another is dragged along by its parent's node, so it is put back afterwards, moved or not.
  // Nothing above a body of the first rank moves meanwhile, and most have the same parent.
  const Node* lastParent = nullptr;
  bool parentPlacesAsWorld = false;
  for (int nesting = 0; nesting <= deepestNesting; ++nesting) {
    for (Motion& motion : motions) {
      if (motion.nesting != nesting) continue;
      // Blend 1 takes the pose as it is, without the rounding of an interpolation. Blend 0.25
      // between x = 2 and x = 6 gives 3.
      const Pose pose = blend == 1 ? motion.after
                                   : Pose{Math::LerpUnclamped(motion.before.position, motion.after.position, blend),
                                          Math::LerpUnclamped(motion.before.angle, motion.after.angle, blend)};
      if (nesting > 0 || pose.position != motion.shown.position) {
        const Vec3 place(pose.position, motion.z);
        const Node* const parent = motion.node->Parent().Get();
        if (nesting == 0 && parent != lastParent) {
          lastParent = parent;
          parentPlacesAsWorld = PlacesAsWorld(parent);
        }
        if (nesting == 0 && parentPlacesAsWorld) {
          motion.node->SetLocalPosition(place);
        } else {
          motion.node->SetPosition(place);
        }
      }
      if (nesting > 0 || pose.angle != motion.shown.angle) motion.node->SetAngle(pose.angle * Math::kRadToDeg);
      // Teleport later compares the node with this pose to tell a script's move from the solver's.
      motion.shown = pose;
    }
  }
  showing = false;
  Node::SetSolverShowing(false);
}

/*
 * Ties a scene component to a Box2D body, its twin, which exists only while the component is
 * simulated, active and enabled. Refresh compares that wish with the twin and enters or leaves the
 * physics world when they differ; enabling, disabling and SetSimulated all lead there. While there
 * is a twin it holds the true velocities, in radians for the angular one; otherwise the kept
 * copies do. Values that aren't finite are logged and dropped before they reach either.
 */
#include "engine/physics/body.h"

#include <box2d/b2_body.h>

#include "engine/assets/fields.h"
#include "engine/physics/physics_world.h"

namespace {

// One such value in the solver would spread through a whole crowd.
bool Refused(Vec2 value, const Body& body, std::string_view what) {
  if (IsFinite(value)) return false;
  Log::Error("{}: a body's {} must be finite", body.GetNode()->Path(), what);
  return true;
}

}  // namespace

void Body::Describe(Fields& fields) {
  fields("type", bodyType);
  fields("mass", mass).Positive();
  fields("drag", drag).AtLeast(0);
  fields("angularDrag", angularDrag).AtLeast(0);
  fields("gravityScale", gravityScale);
  fields("simulated", simulated);
}

Vec2 Body::Velocity() const {
  return twin ? Vec2(twin->GetLinearVelocity().x, twin->GetLinearVelocity().y) : keptVelocity;
}

void Body::SetVelocity(Vec2 value) {
  if (Refused(value, *this, "velocity")) return;
  keptVelocity = value;
  if (twin) twin->SetLinearVelocity({value.x, value.y});
}

float Body::AngularVelocity() const {
  return twin ? twin->GetAngularVelocity() * Math::kRadToDeg : keptAngularVelocity;
}

void Body::SetAngularVelocity(float value) {
  if (Refused(Vec2(value), *this, "angular velocity")) return;
  keptAngularVelocity = value;
  if (twin) twin->SetAngularVelocity(value * Math::kDegToRad);
}

void Body::AddForce(Vec2 force) {
  // Without a twin the force is dropped, not stored. The `true` wakes a sleeping body.
  if (twin && !Refused(force, *this, "force")) twin->ApplyForceToCenter({force.x, force.y}, true);
}

void Body::MoveTo(Vec2 position) {
  if (Refused(position, *this, "destination")) return;
  // A body without a slot among the solver's moving bodies jumps there at once and keeps its z.
  if (slot < 0) return SetPosition(Vec3(position, Position().z));
  PhysicsWorld::Get().solver.MoveTo(*this, position);
}

void Body::SetSimulated(bool value) {
  simulated = value;
  Refresh();
}

void Body::OnDisable() {
  // Only an inactive object loses its velocity; disabling just this component keeps it.
  if (!GetNode()->ActiveInHierarchy()) {
    SetVelocity({0, 0});
    SetAngularVelocity(0);
  }
  Refresh();
}

void Body::OnDestroyed() {
  // Set first, so the flag already holds while the shapes below are refreshed.
  removed = true;
  PhysicsWorld::Get().shapes.RefreshBelow(*GetNode());
}

void Body::OnParentChanged() {
  if (twin) PhysicsWorld::Get().solver.NoteNesting(*this);
}

void Body::OnMoved() {
  if (twin) PhysicsWorld::Get().solver.NoteMoved(*this);
}

void Body::Refresh() {
  const bool wanted = simulated && ActiveAndEnabled();
  // Nothing to do when the twin already matches, so repeated calls don't add or remove the body
  // twice.
  if (wanted == (twin != nullptr)) return;

  PhysicsWorld& world = PhysicsWorld::Get();
  GetNode()->SetCarrier(wanted && bodyType != BodyType::Static);
  if (wanted) {
    WatchPlacement(/*duringSolverShow=*/bodyType == BodyType::Static);  // the solver moves the others
    world.solver.Add(*this);
    world.shapes.RefreshBelow(*GetNode());
  } else {
    // Both velocities must be copied before the twin is cleared, since the getters read from it.
    keptVelocity = Velocity();
    keptAngularVelocity = AngularVelocity();
    // The twin is cleared before the shapes are refreshed, so the body already counts as gone; the
    // solver still gets the old pointer to remove. Exits are delivered last, once the body has
    // left the solver.
    b2Body* const leaving = std::exchange(twin, nullptr);
    world.shapes.RefreshBelow(*GetNode());
    world.solver.Remove(*this, leaving);
    world.contacts.DeliverExits();
  }
}

#pragma once

#include "engine/scene/component.h"

class b2Body;

enum class BodyType {
  Dynamic,    // moved by its velocity, forces, gravity and the solid shapes it meets
  Kinematic,  // moved by its velocity alone; pushes and is never pushed
  Static,     // moved only through its node
};

// Moves its object, and carries the shapes on it and on its descendants. Writing the object's position teleports it.
// Inside a physics step the object is where the simulation has it; for the rest of the frame, where it is drawn.
// Collisions never turn a body: only its angular velocity does.
class Body final : public Component {
 public:
  static constexpr int kExecutionOrder = -1001;

  void Describe(Fields& fields) override;

  BodyType Type() const { return bodyType; }
  float Mass() const { return mass; }

  // Units a second. Deactivating the object stops the body; a velocity set after that waits for its return.
  Vec2 Velocity() const;
  void SetVelocity(Vec2 value);
  float AngularVelocity() const;  // degrees a second
  void SetAngularVelocity(float value);

  // Acts for exactly the next step, and changes the velocity by force x 0.02 / mass.
  void AddForce(Vec2 force);
  // Travels there during the next step, smoothly and pushing what is in the way. The velocity stays as it was.
  void MoveTo(Vec2 position);

  // While it is off the body stands still, keeps its velocity, ignores forces, and its shapes touch nothing.
  bool Simulated() const { return simulated; }
  void SetSimulated(bool value);

 private:
  friend class ShapeIndex;
  friend class Solver;

  void OnEnable() override { Refresh(); }
  void OnDisable() override;
  void OnDestroyed() override;
  void OnParentChanged() override;
  void OnMoved() override;

  void Refresh();

  b2Body* twin = nullptr;  // in the solver's world, while it is simulated
  int slot = -1;           // among the solver's moving bodies
  bool displaced = false;  // its node was moved by other hands since the solver last looked
  bool removed = false;
  bool simulated = true;
  BodyType bodyType = BodyType::Dynamic;
  float mass = 1;
  float drag = 0;
  float angularDrag = 0;
  float gravityScale = 0;
  Vec2 keptVelocity{0};  // these two count while there is no twin
  float keptAngularVelocity = 0;
};

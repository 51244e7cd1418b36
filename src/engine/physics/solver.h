#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/body.h"

class b2World;

// Moves the bodies with Box2D, and keeps their nodes and their twins there in step with each other.
class Solver {
 public:
  Solver();
  ~Solver();

  b2World& World() { return *world; }

  void Add(Body& body);
  void Remove(Body& body, b2Body* twin);
  void ApplyMass(Body& body);  // Box2D forgets it whenever a fixture goes
  void MoveTo(Body& body, Vec2 destination);
  void NoteMoved(Body& body);
  void NoteNesting(Body& body);

  // Teleports the twins of the bodies whose nodes were moved.
  void CatchUp();
  void Step(bool sweep);
  // Puts the nodes between their poses before (0) and after (1) the last step.
  void Show(float blend);
  bool Showing() const { return showing; }

  std::function<void()> watch;  // before each step

 private:
  struct Pose {
    bool operator==(const Pose&) const = default;

    Vec2 position{0};
    float angle = 0;  // radians, counting whole turns
  };

  // Kept side by side, because a crowd's are walked three times a frame.
  struct Motion {
    Body* body;
    Node* node;
    b2Body* twin;
    Pose before;
    Pose after;
    Pose shown;
    float z = 0;
    int nesting = 0;  // how many bodies there are above it
  };

  struct Journey {
    Ref<Body> body;
    Vec2 destination;
    Vec2 ownVelocity{0};
  };

  static Pose PoseOf(const Node& node);
  void Teleport(Body& body);
  void BeginJourney(Journey& journey);
  void EndJourney(const Journey& journey);

  std::unique_ptr<b2World> world;
  std::vector<Motion> motions;
  std::vector<Ref<Body>> displaced;
  std::vector<Journey> journeys;
  int deepestNesting = 0;
  float shownBlend = 1;
  bool showing = false;
};

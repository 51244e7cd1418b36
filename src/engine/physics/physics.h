#pragma once

// The one header that game code needs for bodies, shapes and queries. docs/physics.md tells how they behave.

#include <functional>
#include <limits>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/shape.h"
#include "engine/scene/layers.h"
#include "engine/scene/node.h"

// The answer of a query. It borrows its memory and gives it back, so queries allocate nothing once warm, and a loop
// over one may start another.
class ShapeList {
 public:
  ShapeList() = default;
  ShapeList(ShapeList&& other) noexcept = default;
  ShapeList& operator=(ShapeList&& other) noexcept;
  ~ShapeList();

  void Add(Shape& shape);

  auto begin() const { return shapes.begin(); }
  auto end() const { return shapes.end(); }
  int Count() const { return static_cast<int>(shapes.size()); }
  bool Empty() const { return shapes.empty(); }
  const Ref<Shape>& At(int index) const { return shapes.at(index); }

 private:
  std::vector<Ref<Shape>> shapes;
};

struct ShapeFilter {
  LayerMask layers = LayerMask::All();
  int limit = std::numeric_limits<int>::max();
  bool triggers = true;
};

namespace Physics {

inline constexpr float kGravity = 9.81f;  // downwards, in units a second squared, times a body's gravity scale
// Of the physics library's solver, in each step.
inline constexpr int kVelocityIterations = 3;
inline constexpr int kPositionIterations = 1;

// The shapes that overlap the circle, where their objects are at this moment: solids before triggers, so that gems
// never crowd enemies out of a limited answer, and nearer centres first.
//
//   for (const Ref<Shape>& shape : Physics::OverlapCircle(Position(), range, {.layers = targets, .limit = 30})) ...
ShapeList OverlapCircle(Vec2 center, float radius, const ShapeFilter& filter = {});

// For whoever runs the frames.
void BeginStep();    // before a step's scripts: objects go back to where the simulation has them
void Simulate();     // after them: moves the bodies and delivers the contacts
void Interpolate();  // after the frame's steps: objects go to where they are drawn

// For measurements: `watch` runs just before each step of the physics library's world, when the world is as the step
// will take it, until another watch (or none) replaces it. A `StepRecording` takes the world then
// (engine/physics/step_recording.h). It must not change the world.
void WatchSteps(std::function<void()> watch);

}  // namespace Physics

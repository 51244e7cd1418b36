/*
 * Answers circle queries and drives the physics part of a frame through one PhysicsWorld, made on
 * first use. A query takes in pending moves, searches the shape index and puts the best hits into
 * a ShapeList, whose memory comes from a shared pool and goes back there. Simulate steps the
 * solver, shows the new poses on the nodes and then handles the contacts.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <tuple>

#include "engine/physics/physics_world.h"

namespace {

std::vector<std::vector<Ref<Shape>>>& SpareLists() {
  static auto& spare = *new std::vector<std::vector<Ref<Shape>>>;
  return spare;
}

}  // namespace

// Swapping leaves the old memory with `other`, whose destructor returns it to the pool.
ShapeList& ShapeList::operator=(ShapeList&& other) noexcept {
  shapes.swap(other.shapes);
  return *this;
}

ShapeList::~ShapeList() {
  if (shapes.capacity() == 0) return;
  // Drops the references first, so that the pool holds memory but no shapes.
  shapes.clear();
  SpareLists().push_back(std::move(shapes));
}

void ShapeList::Add(Shape& shape) {
  if (shapes.capacity() == 0 && !SpareLists().empty()) {
    shapes = std::move(SpareLists().back());
    SpareLists().pop_back();
  }
  shapes.emplace_back(&shape);
}

PhysicsWorld& PhysicsWorld::Get() {
  static PhysicsWorld& world = *new PhysicsWorld;
  return world;
}

namespace Physics {

ShapeList OverlapCircle(Vec2 center, float radius, const ShapeFilter& filter) {
  ShapeList list;
  if (radius < 0 || filter.limit <= 0) return list;

  PhysicsWorld& world = PhysicsWorld::Get();
  world.CatchUp();
  static Outline circle;
  circle.SetDisc(center, radius);
  const std::span<ShapeIndex::Found> found =
      world.shapes.Search(circle, filter.layers, filter.triggers ? filter.layers : LayerMask{});

  // With a limit of 2, solids at squared distances 4 and 9 win over a trigger at 1. The serial
  // settles ties.
  const auto rank = [](const ShapeIndex::Found& hit) { return std::tie(hit.trigger, hit.squaredDistance, hit.serial); };
  const auto kept = found.first(std::min<size_t>(found.size(), filter.limit));
  std::ranges::nth_element(found, kept.end(), {}, rank);
  std::ranges::sort(kept, {}, rank);
  for (const ShapeIndex::Found& hit : kept) list.Add(*hit.shape);
  return list;
}

void BeginStep() { PhysicsWorld::Get().solver.Show(1); }

void Simulate() {
  PhysicsWorld& world = PhysicsWorld::Get();
  world.CatchUp();
  // Sweeping costs a pass over every contact, and only a line is thin enough to be stepped through.
  world.solver.Step(world.shapes.HasSolidLoops());
  world.solver.Show(1);
  // Show has carried along the triggers on bodies, so they are filed anew before the contacts look
  // at the index.
  world.CatchUp();
  world.contacts.Step(world.shapes);
}

void Interpolate() { PhysicsWorld::Get().solver.Show(Time::PhysicsBlend()); }

void WatchSteps(std::function<void()> watch) { PhysicsWorld::Get().solver.watch = std::move(watch); }

}  // namespace Physics

/*
 * Turns shapes into world-space outlines and tells the physics world when they change. Switching a
 * shape, its parent or its layer leads to Refresh, which files it in the index or takes it out,
 * while a move or a new size marks it stale until the index next catches up. Bounds, closest
 * points and the index all work from the outline that Trace fills in.
 */
#include "engine/physics/shape.h"

#include "engine/assets/fields.h"
#include "engine/physics/physics_world.h"

namespace {

// An edge spans 7.5 degrees, so the line of a ring of radius 10 runs at most about 0.02 inside the
// true circle.
constexpr int kRingSegments = 48;

// The outline is shared, so a result holds only until the next call.
const Outline& Traced(const Shape& shape) {
  static Outline outline;
  shape.Trace(outline);
  return outline;
}

void Begin(Outline& outline, Outline::Kind kind) {
  outline.kind = kind;
  outline.radius = 0;
  outline.points.clear();
}

// The index's HasArea counts on this order: corner 1 lies across from corner 0, and corner 3 up
// from it.
void AddCorners(Outline& outline, const Node& node, Vec2 center, Vec2 size) {
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
    outline.points.emplace_back(node.ToWorld({center + corner * size * 0.5f, 0}));
  }
}

}  // namespace

void Shape::Describe(Fields& fields) {
  fields("trigger", trigger);
  fields("offset", offset);
}

int Shape::Layer() const { return GetNode()->Layer(); }
Vec2 Shape::ClosestPoint(Vec2 point) const { return Traced(*this).ClosestPoint(point); }
Rect Shape::Bounds() const { return Traced(*this).Bounds(); }

void Shape::Reshaped() { PhysicsWorld::Get().shapes.MarkStale(*this); }

void Shape::OnEnable() { Refresh(); }

void Shape::OnDisable() {
  Refresh();
  // Refresh only notes the exits. The handlers run last, when the shape is already out of the
  // index.
  PhysicsWorld::Get().contacts.DeliverExits();
}

void Shape::OnMoved() {
  if (serial != 0 && !stale) PhysicsWorld::Get().shapes.NoteMoved(*this);
}

void Shape::Refresh() {
  // A shape that was just switched off still has its serial and must go through, or it would stay
  // in the index.
  if (serial != 0 || ActiveAndEnabled()) PhysicsWorld::Get().shapes.Refresh(*this);
  // A solid on a body rides with it while the solver shows it.
  if (ActiveAndEnabled()) WatchPlacement(/*duringSolverShow=*/trigger || !body);
}

void CircleShape::Describe(Fields& fields) {
  Shape::Describe(fields);
  fields("radius", radius).AtLeast(0);
}

void CircleShape::Trace(Outline& outline) const {
  const Mat4& world = GetNode()->WorldMatrix();
  const Vec2 right(world[0]);
  const Vec2 up(world[1]);
  // Scaled 2 by 3, a radius of 0.5 becomes 1.5.
  const float scale = std::sqrt(std::max(glm::dot(right, right), glm::dot(up, up)));
  outline.SetDisc(Vec2(world[3]) + right * offset.x + up * offset.y, radius * scale);
}

void CircleShape::SetRadius(float value) {
  radius = std::max(value, 0.0f);
  Reshaped();
}

void BoxShape::Describe(Fields& fields) {
  Shape::Describe(fields);
  fields("size", size);
}

void BoxShape::Trace(Outline& outline) const {
  Begin(outline, Outline::Kind::Polygon);
  AddCorners(outline, *GetNode(), offset, size);
}

void BoxShape::SetSize(Vec2 value) {
  size = value;
  Reshaped();
}

void LoopShape::Describe(Fields& fields) {
  Shape::Describe(fields);
  fields("radius", radius).AtLeast(0);
  fields("size", size);
}

void LoopShape::Check(Problems& problems) const {
  problems.Require((radius > 0) != (size.x > 0 && size.y > 0), "a loop has either a radius or a size");
}

void LoopShape::Trace(Outline& outline) const {
  Begin(outline, Outline::Kind::Loop);
  if (radius <= 0) return AddCorners(outline, *GetNode(), offset, size);
  for (int i = 0; i < kRingSegments; ++i) {
    outline.points.emplace_back(GetNode()->ToWorld({offset + Math::Direction(360.0f * i / kRingSegments) * radius, 0}));
  }
}

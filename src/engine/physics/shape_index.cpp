/*
 * Files shapes where Box2D can find them, and searches them. Refresh decides whether a shape is in
 * the world and under which body and layer; MarkStale queues it, and CatchUp later traces it and
 * places it as a tree proxy or as fixtures. Search collects candidates by bounding box from both
 * places and keeps those whose freshly traced outline touches the given one. Changes stay
 * invisible to the trees and fixtures until CatchUp, so it has to run before a search or a solver
 * step.
 */
#include "engine/physics/shape_index.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <bit>

#include "engine/physics/solver.h"
#include "engine/physics/trigger_contacts.h"
#include "engine/scene/node.h"

namespace {

constexpr float kShortestEdge = 4 * b2_linearSlop;  // Box2D cannot work with less
constexpr float kReshapeTolerance = 1e-3f;

b2Vec2 ToBox2d(Vec2 vector) { return {vector.x, vector.y}; }
b2AABB ToBox2d(const Rect& rect) { return {ToBox2d(rect.min), ToBox2d(rect.max)}; }

Shape& ShapeOf(b2Fixture* fixture) { return *reinterpret_cast<Shape*>(fixture->GetUserData().pointer); }

// Points are compared in order, after PlaceSolid has made them relative to their holder. The
// tolerance absorbs the rounding of that conversion, so a body's travel alone does not rebuild its
// fixtures.
bool Alike(const Outline& a, const Outline& b) {
  const auto near = [](Vec2 p, Vec2 q) { return glm::distance(p, q) <= kReshapeTolerance; };
  return std::abs(a.radius - b.radius) <= kReshapeTolerance && std::ranges::equal(a.points, b.points, near);
}

// Dividing the area by the longer side gives the height above it, which must exceed kShortestEdge.
// With Box2D's default slop of 0.005 that is 0.02, so a box of 10 by 0.01 fails: 0.1 is not more
// than 0.2.
bool HasArea(const std::vector<Vec2>& corners) {
  const Vec2 across = corners[1] - corners[0];
  const Vec2 up = corners[3] - corners[0];
  const float area = std::abs(across.x * up.y - across.y * up.x);
  return area > kShortestEdge * std::max(glm::length(across), glm::length(up));
}

}  // namespace

// Box2D's own filter has only 16 categories.
class ShapeIndex::LayerFilter final : public b2ContactFilter {
  // Uses the layers that Refresh stored in the shapes, so a changed layer counts once Refresh has
  // run.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return LayerMask{ShapeOf(a).touchedLayers}.Has(ShapeOf(b).layer);
  }
};

// Takes the candidates of both kinds of tree, and keeps those that really touch.
class ShapeIndex::Searcher final : public b2QueryCallback {
 public:
  // Numbers start at 1 and a shape's `lastSearch` at 0, so a new shape never looks as if it had
  // been visited.
  Searcher(ShapeIndex& index, const Outline& outline)
      : index(index), outline(outline), bounds(outline.Bounds()), number(++index.searches) {}

  void SearchSolids(LayerMask wanted) {
    solidLayers = wanted;
    index.solver.World().QueryAABB(this, ToBox2d(bounds));
  }
  void SearchTriggers(const b2DynamicTree& layerTree) {
    tree = &layerTree;
    tree->Query(this, ToBox2d(bounds));
  }

  bool ReportFixture(b2Fixture* fixture) override {
    Shape& shape = ShapeOf(fixture);
    // A loop has many fixtures.
    if (solidLayers.Has(shape.layer) && std::exchange(shape.lastSearch, number) != number) Try(shape);
    // True tells Box2D to go on with the next candidate.
    return true;
  }
  bool QueryCallback(int32 proxy) {
    Try(*static_cast<Shape*>(tree->GetUserData(proxy)));
    return true;
  }

 private:
  // Box2D's boxes are enlarged and only suggest a hit, so the outline decides. `traced` is
  // overwritten for each candidate, and the outline searched for must therefore be a different
  // one.
  void Try(Shape& shape) {
    shape.Trace(index.traced);
    if (!outline.Touches(index.traced)) return;
    const Vec2 offset = index.traced.Bounds().Center() - bounds.Center();
    index.found.push_back({&shape, shape.serial, glm::dot(offset, offset), shape.trigger});
  }

  ShapeIndex& index;
  const Outline& outline;
  const Rect bounds;
  const uint64_t number;
  LayerMask solidLayers;
  const b2DynamicTree* tree = nullptr;
};

ShapeIndex::ShapeIndex(Solver& solver, TriggerContacts& contacts)
    : solver(solver), contacts(contacts), filter(std::make_unique<LayerFilter>()) {
  solver.World().SetContactFilter(filter.get());
}

ShapeIndex::~ShapeIndex() = default;

// Starts at the node itself and climbs. A body marked `removed` is passed over, so its shapes go
// to the next body above, or to none.
Body* ShapeIndex::BodyOf(const Node& node) {
  for (const Node* holder = &node; holder; holder = holder->Parent().Get()) {
    Body* const body = holder->Get<Body>().Get();
    if (body && !body->removed) return body;
  }
  return nullptr;
}

void ShapeIndex::Refresh(Shape& shape) {
  const Node& node = *shape.GetNode();
  Body* const body = shape.ActiveAndEnabled() ? BodyOf(node) : nullptr;
  // A shape whose body has no twin stays out of the world; it does not fall back to an anchor.
  const bool present = shape.ActiveAndEnabled() && (!body || body->twin);
  SetListening(shape, present && node.Get<ITriggerListener>());

  if (!present) {
    // Unplace needs the old layer to find the tree and the old body to restore its mass, so it
    // comes before those fields change, here and below.
    Unplace(shape);
    contacts.NoteLeaving(shape);
    shape.serial = 0;
    shape.body = nullptr;
  } else if (shape.serial == 0 || shape.body != body || shape.layer != node.Layer()) {
    Unplace(shape);
    // A new body or layer keeps the serial; only leaving and coming back gives a new one.
    // MarkStale ignores shapes without a serial, so this has to come first.
    if (shape.serial == 0) shape.serial = ++lastSerial;
    shape.body = body;
    shape.layer = node.Layer();
    shape.touchedLayers = Layers::Touching(shape.layer).bits;
    MarkStale(shape);
  }
}

void ShapeIndex::RefreshBelow(const Node& node) {
  for (const auto& component : node.Components()) {
    if (Shape* const shape = component->Cast<Shape>()) shape->Refresh();
  }
  for (const Node* child : node.Children()) RefreshBelow(*child);
}

void ShapeIndex::SetListening(Shape& shape, bool listening) {
  if (listening == (shape.listenerSlot >= 0)) return;
  if (listening) {
    shape.listenerSlot = static_cast<int>(listeners.size());
    listeners.push_back(&shape);
  } else {
    // The last listener fills the gap, which keeps removal cheap but changes the order. If the
    // shape is itself the last one, its slot is rewritten here, so the -1 has to come at the end.
    listeners.back()->listenerSlot = shape.listenerSlot;
    listeners[shape.listenerSlot] = listeners.back();
    listeners.pop_back();
    shape.listenerSlot = -1;
  }
}

void ShapeIndex::NoteMoved(Shape& shape) {
  // While the solver shows poses, node and twin move together and the fixtures keep their place on
  // the body. At other times the shape may have shifted against its body.
  const bool ridesWithTwin = !shape.trigger && shape.body;
  if (!ridesWithTwin || !solver.Showing()) MarkStale(shape);
}

void ShapeIndex::MarkStale(Shape& shape) {
  // The flag keeps a shape from being queued twice, however often it moves between two looks.
  if (shape.serial != 0 && !std::exchange(shape.stale, true)) stale.emplace_back(&shape);
}

void ShapeIndex::CatchUp() {
  for (const Ref<Shape>& shape : stale) {
    if (!shape) continue;
    shape->stale = false;
    // A shape may have left the world since it was queued.
    if (shape->serial != 0) Place(*shape);
  }
  stale.clear();
}

void ShapeIndex::Place(Shape& shape) {
  shape.Trace(traced);
  if (!traced.Finite()) {
    // It keeps its serial, so a later move to a finite place files it again.
    Unplace(shape);
  } else if (shape.trigger) {
    PlaceTrigger(shape);
  } else {
    PlaceSolid(shape);
  }
}

void ShapeIndex::PlaceTrigger(Shape& shape) {
  std::unique_ptr<b2DynamicTree>& tree = trees.at(shape.layer);
  if (!tree) {
    tree = std::make_unique<b2DynamicTree>();
    layersWithTrees.bits |= 1u << shape.layer;
  }
  const b2AABB bounds = ToBox2d(traced.Bounds());
  if (shape.proxy < 0) {
    shape.proxy = tree->CreateProxy(bounds, &shape);
  } else {
    // A zero displacement keeps Box2D from stretching the box ahead of the motion.
    tree->MoveProxy(shape.proxy, bounds, {0, 0});
  }
}

void ShapeIndex::PlaceSolid(Shape& shape) {
  const Node& origin = *(shape.body ? shape.body->GetNode() : shape.GetNode());
  const Vec2 position = origin.Position();
  const float angle = shape.body ? origin.Angle() : 0;
  // For a body at (10, 0) turned by 90 degrees, the world point (10, 2) becomes (2, 0). An anchor
  // never turns, so turning a solid without a body changes its points and rebuilds its fixtures,
  // while moving it only moves the anchor.
  for (Vec2& point : traced.points) point = Math::Rotate(point - position, -angle);

  if (!shape.body) {
    const b2BodyDef immovable;
    if (!shape.anchor) shape.anchor = solver.World().CreateBody(&immovable);
    shape.anchor->SetTransform(ToBox2d(position), 0);
  }
  if (!shape.fixtures.empty() && Alike(shape.fixed, traced)) return;
  // Has to run before `fixed` is replaced, since it reads the old kind to keep the count of loops
  // right.
  RemoveFixtures(shape);
  shape.fixed = traced;
  AddFixtures(shape, shape.body ? *shape.body->twin : *shape.anchor);
}

void ShapeIndex::Unplace(Shape& shape) {
  if (shape.proxy >= 0) trees[shape.layer]->DestroyProxy(std::exchange(shape.proxy, -1));
  RemoveFixtures(shape);
  if (shape.anchor) solver.World().DestroyBody(std::exchange(shape.anchor, nullptr));
}

void ShapeIndex::AddFixtures(Shape& shape, b2Body& holder) {
  const auto add = [&](const b2Shape& geometry) {
    b2FixtureDef definition;
    definition.shape = &geometry;
    // The density stays at its default of 0, so fixtures add nothing to the mass that ApplyMass
    // sets.
    definition.friction = 0;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&shape);
    shape.fixtures.push_back(holder.CreateFixture(&definition));
  };

  const std::vector<Vec2>& points = shape.fixed.points;
  if (shape.fixed.kind == Outline::Kind::Disc) {
    b2CircleShape circle;
    circle.m_p = ToBox2d(points.front());
    circle.m_radius = shape.fixed.radius;
    add(circle);
  } else if (shape.fixed.kind == Outline::Kind::Polygon) {
    if (!HasArea(points)) return;
    const std::array corners{ToBox2d(points[0]), ToBox2d(points[1]), ToBox2d(points[2]), ToBox2d(points[3])};
    b2PolygonShape polygon;
    polygon.Set(corners.data(), corners.size());
    add(polygon);
  } else {
    for (size_t i = 0; i < points.size(); ++i) {
      const Vec2 next = points[(i + 1) % points.size()];
      if (glm::distance(points[i], next) < kShortestEdge) continue;
      b2EdgeShape edge;
      edge.SetTwoSided(ToBox2d(points[i]), ToBox2d(next));
      add(edge);
    }
    // Counted only if an edge was made, to match RemoveFixtures, which returns early for a shape
    // without fixtures.
    if (!shape.fixtures.empty()) ++solidLoops;
  }
}

void ShapeIndex::RemoveFixtures(Shape& shape) {
  if (shape.fixtures.empty()) return;
  for (b2Fixture* fixture : shape.fixtures) fixture->GetBody()->DestroyFixture(fixture);
  shape.fixtures.clear();
  if (shape.fixed.kind == Outline::Kind::Loop) --solidLoops;
  // DestroyFixture makes Box2D work out the mass from the remaining fixtures, so the body's own
  // mass is set again.
  if (shape.body) solver.ApplyMass(*shape.body);
}

std::span<ShapeIndex::Found> ShapeIndex::Search(const Outline& outline, LayerMask solidLayers,
                                                LayerMask triggerLayers) {
  found.clear();
  if (!outline.Finite()) return found;
  Searcher searcher(*this, outline);
  if (solidLayers.bits != 0) searcher.SearchSolids(solidLayers);
  // Visits the set bits from the lowest up: 1010 gives layer 1, then 1000 gives layer 3, then
  // nothing is left.
  for (uint32_t bits = triggerLayers.bits & layersWithTrees.bits; bits != 0; bits &= bits - 1) {
    searcher.SearchTriggers(*trees[std::countr_zero(bits)]);
  }
  return found;
}

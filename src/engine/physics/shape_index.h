#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/shape.h"
#include "engine/scene/layers.h"

class b2DynamicTree;
class Solver;
class TriggerContacts;

// Knows where the shapes are. Solids are fixtures in the solver's world. Triggers stay out of it, in one tree for each
// layer, so that the solver never pairs them and one that rests costs nothing.
class ShapeIndex {
 public:
  struct Found {
    Shape* shape;
    uint64_t serial;
    float squaredDistance;  // between the centres
    bool trigger;
  };

  ShapeIndex(Solver& solver, TriggerContacts& contacts);
  ~ShapeIndex();

  // Puts the shape into the world, takes it out or files it anew, as its switches, body and layer ask.
  // Calls no game code: the exits it causes wait for TriggerContacts::DeliverExits.
  void Refresh(Shape& shape);
  void RefreshBelow(const Node& node);
  void NoteMoved(Shape& shape);
  void MarkStale(Shape& shape);
  void CatchUp();

  // The shapes that touch the outline, in no order. Valid until the next search.
  std::span<Found> Search(const Outline& outline, LayerMask solidLayers, LayerMask triggerLayers);
  // The shapes whose objects have an ITriggerListener.
  const std::vector<Shape*>& Listeners() const { return listeners; }
  bool HasSolidLoops() const { return solidLoops > 0; }

 private:
  class LayerFilter;
  class Searcher;

  static Body* BodyOf(const Node& node);
  void SetListening(Shape& shape, bool listening);
  void Place(Shape& shape);
  void PlaceTrigger(Shape& shape);
  void PlaceSolid(Shape& shape);
  void Unplace(Shape& shape);
  void AddFixtures(Shape& shape, b2Body& holder);
  void RemoveFixtures(Shape& shape);

  Solver& solver;
  TriggerContacts& contacts;
  std::unique_ptr<LayerFilter> filter;
  std::array<std::unique_ptr<b2DynamicTree>, Layers::kCount> trees;
  LayerMask layersWithTrees;
  std::vector<Shape*> listeners;
  std::vector<Ref<Shape>> stale;
  std::vector<Found> found;
  Outline traced;
  uint64_t lastSerial = 0;
  uint64_t searches = 0;
  int solidLoops = 0;
};

#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/outline.h"
#include "engine/scene/component.h"

class b2Body;
class b2Fixture;
class Body;
class Shape;

// For a component that wants the contacts of the shapes on its own object. Two shapes make contact when their layers
// touch and at least one is a trigger. A handler may clone, switch, move and destroy anything.
class ITriggerListener {
 public:
  virtual void OnTriggerEnter(Shape& /*other*/) {}
  virtual void OnTriggerStay(Shape& /*other*/) {}  // in every step after the one that entered
  // In the step that parts them, or inside the call that switches either off.
  virtual void OnTriggerExit(Shape& /*other*/) {}

 protected:
  ~ITriggerListener() = default;
};

// Room that an object takes up. A solid shape pushes and blocks other solids; a trigger only reports them. It follows
// its node's placement, belongs to the nearest body upwards if there is one, and is switched by `SetEnabled`.
class Shape : public Component {
 public:
  static constexpr int kExecutionOrder = -1000;

  void Describe(Fields& fields) override;

  bool IsTrigger() const { return trigger; }
  int Layer() const;  // its object's

  // In world space. The closest point of a point inside is that point; a loop has no inside.
  Vec2 ClosestPoint(Vec2 point) const;
  Rect Bounds() const;

  // Fills in its geometry in world space.
  virtual void Trace(Outline& outline) const = 0;

 protected:
  void Reshaped();

  Vec2 offset{0};

 private:
  friend class ShapeIndex;
  friend class TriggerContacts;

  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override { Refresh(); }
  void OnComponentsChanged() override { Refresh(); }
  void OnLayerChanged() override { Refresh(); }
  void OnMoved() override;

  void Refresh();

  // Names one stretch of being in the world; 0 while it is not. The members below it count only meanwhile.
  uint64_t serial = 0;
  Body* body = nullptr;
  bool trigger = false;
  bool stale = false;  // waits for the index to look at its geometry again
  int layer = 0;
  uint32_t touchedLayers = 0;
  int listenerSlot = -1;
  uint64_t lastSearch = 0;
  uint64_t lastContactStep = 0;

  int proxy = -1;            // of a trigger, in its layer's tree
  b2Body* anchor = nullptr;  // holds the fixtures of a solid without a body
  std::vector<b2Fixture*> fixtures;
  Outline fixed;  // what the fixtures were made from, relative to their holder
};

// Under an uneven scale it stays a circle, and takes the larger factor.
class CircleShape final : public Shape {
 public:
  void Describe(Fields& fields) override;
  void Trace(Outline& outline) const override;

  float Radius() const { return radius; }
  void SetRadius(float value);

 private:
  float radius = 0.5f;
};

class BoxShape final : public Shape {
 public:
  void Describe(Fields& fields) override;
  void Trace(Outline& outline) const override;

  Vec2 Size() const { return size; }
  void SetSize(Vec2 value);

 private:
  Vec2 size{1};
};

// A hollow ring (`radius`) or frame (`size`): only its line is there, and a solid one blocks from both sides.
class LoopShape final : public Shape {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;
  void Trace(Outline& outline) const override;

 private:
  float radius = 0;
  Vec2 size{0};
};

#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/scene.h"

namespace Varrow {

// Carries strips that ride with the camera until the battle finishes.
class ScreenZoneBase : public Component {
 protected:
  void OnCreate() override;
  void OnStart() override;
};

// Lays its strips on the edges of the view as it is at the start; a zoom does not move them.
class ScreenEdgeZone final : public ScreenZoneBase {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;

  Ref<Node> leftZone;
  Ref<Node> rightZone;
  Ref<Node> topZone;
  Ref<Node> bottomZone;
};

// A component of an enemy's shot, which a screen-out strip destroys with its object.
class IEndsOffScreen {
 public:
  virtual ~IEndsOffScreen() = default;

  bool leftScreen = false;  // its object goes at the end of this frame, so no pool may hand it out
};

// A strip that has ordinary enemies brought back, and ends enemy shots.
class ScreenOutZonePart final : public Component, public ITriggerListener {
 public:
  void OnTriggerEnter(Shape& other) override;
};

}  // namespace Varrow

#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/battle/camera/zoom_schedule.h"

class Node;

namespace Varrow {

// Leads the battle camera for one battle: it follows the target freely, and zooms as the level says.
class CameraSystem {
 public:
  explicit CameraSystem(Ref<Node> target);
  virtual ~CameraSystem() = default;

  virtual void Tick(float deltaTime);
  void SetZoomConfig(int id);  // ignores an id that has no entry

 protected:
  virtual void Follow(float deltaTime);

  Vec3 StepTowardsTarget(float deltaTime) const;
  // That step, without its sideways part when a view `halfView` wide each way would leave a strip of `width` around
  // x = 0.
  Vec3 StepWithin(float width, float halfView, float deltaTime) const;

 private:
  Ref<Node> target;
  ZoomSchedule zooms;
};

// Stays on a closed arena's centre line, and inside its width.
class ClosedCameraSystem final : public CameraSystem {
 public:
  using CameraSystem::CameraSystem;

 private:
  void Follow(float deltaTime) override;
};

// Stays inside a corridor's width.
class VerticalCameraSystem final : public CameraSystem {
 public:
  using CameraSystem::CameraSystem;

 private:
  void Follow(float deltaTime) override;
};

}  // namespace Varrow

#pragma once

#include "engine/render/camera.h"
#include "game/framework/states/base.h"

namespace Varrow {

// The camera that every battle is seen through.
class GameCamera final : public Quorvel::Base {
 public:
  static Ref<GameCamera> Instance();  // the scene's, or else a new one
  static Ref<::Camera> Camera();
  static float CurrentCameraSize() { return Camera()->Size(); }

  // Back to the base size, right behind `target`.
  static void Reset(Vec3 target);
  // Replaces a running zoom. `duration` is in seconds of battle time.
  static void SetOrthoSize(float size, float duration);

  // The share of the view's height, from its top, that the battle screen's HUD covers; 0 without one.
  static float HudShare();
  static void SetHudShare(float share);
  // Half the width of the view, in world units.
  static float HalfViewWidth() { return CurrentCameraSize() * Camera()->Aspect(); }

 private:
  Routine Zoom(float size, float duration);

  Ref<::Camera> cam;
  RoutineHandle zoom;
  float hudShare = 0;
};

}  // namespace Varrow

/*
 * Holds the one battle camera and changes its size, at once or over time. The static functions all
 * go through Instance, which finds or makes the object on demand. At most one zoom routine is
 * kept, in `zoom`.
 */
#include "game/battle/camera/game_camera.h"

#include "game/data/config/config.h"

namespace Varrow {
namespace {

constexpr float kShortestZoom = 0.01f;  // seconds

}  // namespace

Ref<GameCamera> GameCamera::Instance() {
  static Ref<GameCamera> instance;
  if (!instance) instance = Scene::FindFirst<GameCamera>();
  if (!instance) instance = Node::Create("GameCamera")->Add<GameCamera>();
  return instance;
}

Ref<::Camera> GameCamera::Camera() {
  GameCamera& self = *Instance();
  if (!self.cam) self.cam = self.GetNode()->GetOrAdd<::Camera>();
  return self.cam;
}

void GameCamera::Reset(Vec3 target) {
  const float offset = Config::Gameplay().camera.defaultCameraOffset;
  SetOrthoSize(offset, 0);
  // Stands back along z: a target at z 0 with an offset of 10 puts the camera at z -10.
  Instance()->SetPosition(target - Vec3(0, 0, offset));
}

void GameCamera::SetOrthoSize(float size, float duration) {
  GameCamera& self = *Instance();
  // Comes before both branches, or an older zoom would go on overwriting the new size.
  self.zoom.Stop();
  if (duration < kShortestZoom) {
    Camera()->SetSize(size);
  } else {
    self.zoom = self.Run(self.Zoom(size, duration));
  }
}

float GameCamera::HudShare() { return Instance()->hudShare; }
void GameCamera::SetHudShare(float share) { Instance()->hudShare = Math::Clamp01(share); }

Routine GameCamera::Zoom(float size, float duration) {
  const float start = CurrentCameraSize();
  for (float timer = 0; timer < duration;) {
    timer += Time::Delta();
    Camera()->SetSize(Math::Lerp(start, size, timer / duration));
    co_await NextFrame();
  }
  // Lands on the exact size, as the last step's timer may have run past the duration.
  Camera()->SetSize(size);
}

}  // namespace Varrow

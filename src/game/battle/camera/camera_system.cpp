#include "game/battle/camera/camera_system.h"

#include "game/battle/camera/game_camera.h"
#include "game/data/config/config.h"

namespace Varrow {

CameraSystem::CameraSystem(Ref<Node> target) : target(target) { GameCamera::Reset(target->Position()); }

void CameraSystem::Tick(float deltaTime) {
  Follow(deltaTime);
  if (const auto row = zooms.TakeDue()) SetZoomConfig(row->id);
}

void CameraSystem::SetZoomConfig(int id) {
  const Model::CameraConfig& config = Config::Gameplay().camera;
  if (id < 0 || id >= std::ssize(config.zoomConfigs)) return;
  GameCamera::SetOrthoSize(config.defaultCameraOffset + config.zoomConfigs[id].offset, config.zoomConfigs[id].duration);
}

void CameraSystem::Follow(float deltaTime) { GameCamera::Instance()->SetPosition(StepTowardsTarget(deltaTime)); }

Vec3 CameraSystem::StepTowardsTarget(float deltaTime) const {
  const Model::CameraConfig& config = Config::Gameplay().camera;
  const Vec3 desired = target->Position() - Vec3(0, 0, config.defaultCameraOffset);
  return Math::Lerp(GameCamera::Instance()->Position(), desired, config.followingSmoothSpeed * deltaTime);
}

Vec3 CameraSystem::StepWithin(float width, float halfView, float deltaTime) const {
  Vec3 position = StepTowardsTarget(deltaTime);
  if (std::abs(position.x) + halfView > width / 2) {
    position.x = GameCamera::Instance()->Position().x;
  }
  return position;
}

// The view never moves up or down: it holds the arena's centre line in the middle of the part that the HUD leaves
// free, so that no place the player can reach lies under the HUD. Sideways it reckons with the view's true half width;
// half its height, as a corridor reckons, would let a tall, narrow screen lose the player at a side wall.
void ClosedCameraSystem::Follow(float deltaTime) {
  Vec3 position = StepWithin(Config::Gameplay().camera.closedWidthBound, GameCamera::HalfViewWidth(), deltaTime);
  position.y = GameCamera::CurrentCameraSize() * GameCamera::HudShare();
  GameCamera::Instance()->SetPosition(position);
}

void VerticalCameraSystem::Follow(float deltaTime) {
  GameCamera::Instance()->SetPosition(
      StepWithin(Config::Gameplay().camera.verticalWidthBound, GameCamera::CurrentCameraSize() / 2, deltaTime));
}

}  // namespace Varrow

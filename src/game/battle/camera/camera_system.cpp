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

Vec3 CameraSystem::StepWithin(float width, float deltaTime) const {
  Vec3 position = StepTowardsTarget(deltaTime);
  if (std::abs(position.x) + GameCamera::CurrentCameraSize() / 2 > width / 2) {
    position.x = GameCamera::Instance()->Position().x;
  }
  return position;
}

void ClosedCameraSystem::Follow(float deltaTime) {
  Vec3 position = StepWithin(Config::Gameplay().camera.closedWidthBound, deltaTime);
  position.y = 0;
  GameCamera::Instance()->SetPosition(position);
}

void VerticalCameraSystem::Follow(float deltaTime) {
  GameCamera::Instance()->SetPosition(StepWithin(Config::Gameplay().camera.verticalWidthBound, deltaTime));
}

}  // namespace Varrow

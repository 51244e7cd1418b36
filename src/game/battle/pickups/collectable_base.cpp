#include "game/battle/pickups/collectable_base.h"

#include <algorithm>

namespace Varrow {
namespace {

constexpr float kExtraSpeedPerUnit = 0.01f;  // the farther away, the sooner

// A phase of no length is over at once, also in a paused frame.
float Share(float deltaTime, float length) { return length > 0 ? deltaTime / length : 1; }

}  // namespace

// One that was taken before its first frame is on its way already.
void CollectableBase::OnStart() {
  if (state == State::Active) Setup();
}

CollectableBase& CollectableBase::Setup() {
  initialPosition = Position();
  timer = 0;
  SetActive(true);
  return *this;
}

void CollectableBase::StartCollecting(Vec3 target, float speed, float backOffDistance) {
  state = State::Collecting;
  initialPosition = Position();
  const float distance = glm::distance(initialPosition, target);
  preCollectTimer = 0;
  timer = 0;
  preCollectTarget = initialPosition - Math::Normalized(target - initialPosition) * backOffDistance;
  preCollectDuration = backOffDistance / speed;
  duration = distance / speed;
  additionaSpeedPerFrame = distance * kExtraSpeedPerUnit;
}

bool CollectableBase::Lerp(Vec3 target, float deltaTime) {
  if (preCollectTimer < 1) {
    preCollectTimer += Share(deltaTime, preCollectDuration);
    SetPosition(Math::Lerp(initialPosition, preCollectTarget, preCollectTimer));
    if (preCollectTimer >= 1) initialPosition = Position();
    return false;
  }
  timer += Share(deltaTime, duration) + additionaSpeedPerFrame * deltaTime;
  SetPosition(Math::Lerp(initialPosition, target, timer * timer));
  if (timer < 1) return false;
  timer = 0;
  SetActive(false);
  return true;
}

void CollectableBase::OnCollected(Info::PlayerInfo& /*player*/) {
  state = State::Deactive;
  isCollected = true;
}

void SingleUsePickup::OnCollected(Info::PlayerInfo& player) {
  if (isCollected) return;
  CollectableBase::OnCollected(player);
  DestroyGameObject();  // at the frame's end
  TakeEffect(player);
}

}  // namespace Varrow

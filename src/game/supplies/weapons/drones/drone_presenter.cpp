#include "game/supplies/weapons/drones/drone_presenter.h"

#include "engine/render/particle_effect.h"
#include "game/battle/player/player_presenter.h"
#include "game/data/info/player_info.h"

namespace Varrow {

void DronePresenter::Describe(Fields& fields) {
  fields("positionOffset", positionOffset);
  fields("launchingEffect", launchingEffect).Required();
  fields("missleSound", missleSound);
  fields("moveSpeed", moveSpeed).Positive();
}

DronePresenter& DronePresenter::Setup(Info::PlayerInfo& player) {
  owner = Ref(&player);
  return *this;
}

void DronePresenter::StartLaunching() {
  launchingEffect->Play();
  if (missleSound) loop.Start(missleSound);
}

void DronePresenter::StopLaunching() {
  launchingEffect->Stop();
  loop.Stop();
}

void DronePresenter::OnUpdate() {
  const float deltaTime = Time::Delta();
  if (owner && owner->presenter) {
    const PlayerPresenter& player = *owner->presenter;
    const Vec3 target = player.Position() + positionOffset;
    SetPosition(Position() + (target - Position()) * std::clamp(deltaTime * moveSpeed, 0.0f, 1.0f));
    const Vec3 scale = GetNode()->LocalScale();
    GetNode()->SetLocalScale({player.Flip() ? -std::abs(scale.x) : std::abs(scale.x), std::abs(scale.y), 1});
  }
  loop.Tick(deltaTime);
}

}  // namespace Varrow

#pragma once

#include "engine/scene/scene.h"
#include "game/supplies/weapons/weapon_sound.h"

class ParticleEffect;

namespace Info {
struct PlayerInfo;
}

namespace Varrow {

// The drone itself: it floats after the player, mirrors with it, and shows and sounds its launching.
class DronePresenter final : public Component {
 public:
  void Describe(Fields& fields) override;

  DronePresenter& Setup(Info::PlayerInfo& player);
  void StartLaunching();
  void StopLaunching();
  bool Launching() const { return loop.Playing(); }

 private:
  void OnUpdate() override;

  Vec3 positionOffset{1, 1, 0};  // from the player
  Ref<ParticleEffect> launchingEffect;
  WeaponSound missleSound;  // repeated while it launches
  float moveSpeed = 5;      // share of the way a second

  Ref<Info::PlayerInfo> owner;
  SoundLoop loop;
};

}  // namespace Varrow

#pragma once

#include <cstdint>

#include "game/framework/states/base.h"

namespace Info {
struct PlayerInfo;
}

namespace Varrow {

// Something that lies in the arena until the player's collector takes it: it then backs off, and homes in.
class CollectableBase : public Quorvel::Base {
 public:
  enum class State : uint8_t { Active = 0, Collecting = 1, Deactive = 2 };

  virtual CollectableBase& Setup();  // where it lies now; it also runs by itself at the object's start
  virtual void StartCollecting(Vec3 target, float speed, float backOffDistance);
  // One frame of the flight. True once it has arrived, and its object is inactive.
  virtual bool Lerp(Vec3 target, float deltaTime);
  virtual void OnCollected(Info::PlayerInfo& player);

  State state = State::Active;  // a reused gem stays `Deactive` until its next flight
  bool isCollected = false;

 protected:
  void OnStart() override;

 private:
  Vec3 initialPosition{0};  // of the present phase
  Vec3 preCollectTarget{0};
  // Each phase's progress, 0 to 1, and its length in seconds.
  float preCollectTimer = 0;
  float preCollectDuration = 0;
  float timer = 0;
  float duration = 0;
  float additionaSpeedPerFrame = 0;  // progress a second, on top
};

// A pickup that has its effect once, and is then destroyed.
class SingleUsePickup : public CollectableBase {
 public:
  void OnCollected(Info::PlayerInfo& player) final;

 private:
  virtual void TakeEffect(Info::PlayerInfo& player) = 0;
};

}  // namespace Varrow

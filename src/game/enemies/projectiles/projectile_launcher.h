#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/core/shared.h"
#include "game/enemies/arena_pool.h"
#include "game/enemies/projectiles/projectile_base.h"

namespace Quorvel::Audio {
class AudioPlayerProfile;
}

namespace Varrow {

enum class ArcType { Random = 0, Loop = 1, PingPong = 2 };

// A fan of `count` shots, `cycles` + 1 times.
struct Burst {
  void Describe(Fields& fields);

  float time = 0;  // seconds after the start delay
  int count = 0;
  int cycles = 0;
  float interval = 0;

  float timer = 0;
  int cyclesCounter = 0;
};

// Emits shots as a particle effect does particles: singly at a steady rate, and as fans in timed bursts.
class ProjectileLauncher final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  void Setup(float attack);  // it is silent until then
  void Launch(Vec3 towards);
  void Stop();     // drops the waiting emissions, and holds the launch until the next Setup
  void Abandon();  // ends the launch without OnEndLaunch
  void DestroyCreatedProjectiles();

  bool IsActive() const { return isActive; }
  float ProjectileAtk() const { return projectileAtk; }
  float EmitInterval() const { return 1 / rateOverTime; }
  Vec3 Direction() const { return direction; }
  void SetDirection(Vec3 value) { direction = value; }

  Event<> OnStartLaunch;
  Event<> OnPreEmit;  // `emitDelay` before the shots
  Event<> OnEmit;
  Event<> OnEndLaunch;

  bool destroyAtEnd = false;

 private:
  // An emission between its announcement and its shots.
  struct Emission {
    double due;          // scaled time
    const Burst* burst;  // null for a steady one
  };

  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override { waiting.clear(); }
  void OnDestroyed() override;

  void Advance(float delta);
  void AdvanceBursts(float delta);
  void UpdateArc(float delta);
  void Announce(const Burst* burst);
  void Emit(const Burst* burst);
  void EmitOne(float angle);

  Ref<Node> launchPoint;  // its own object, if none
  Template<ProjectileBase> projectileTemplate;
  float duration = 3;
  float startDelay = 0;
  float startLifeTime = 2;
  float startSpeed = 7;
  float emitDelay = 0;
  bool removeCreatedProjectilesOnDestroy = true;
  float rateOverTime = 1;
  std::vector<Burst> bursts;
  float arc = 30;
  float arcOffset = 0;
  ArcType arcMode = ArcType::Random;
  float arcSpeed = 1;  // sweeps in one `duration`
  Shared<Quorvel::Audio::AudioPlayerProfile> shooringSound;

  size_t startedBursts = 0;
  std::vector<Emission> waiting;
  std::vector<Ref<ProjectileBase>> createdProjectiles;  // those in flight
  ArenaPool<ProjectileBase> projectilePool{100};
  RandomGenerator random{0};
  float timer = 0;
  float startDelayTimer = 0;
  float arcTimer = 0;
  float emitTimer = 0;
  float currentArc = 0;
  bool pingPongToRight = false;
  bool launching = false;
  bool isActive = false;
  float projectileAtk = 0;
  Vec3 direction{0};
};

}  // namespace Varrow

#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/shared.h"
#include "game/data/balance/level_models.h"

class RandomGenerator;

namespace Varrow {

class EnemyPresenterBase;
class WaveSystem;

// One running row of the level's waves. Its enemies live on after it.
class WaveBase : public Tracked {
 public:
  // All waves draw from their system's generator, so that one seed gives one battle.
  WaveBase(Shared<BalanceKit::WaveBalanceModel> waveModel, RandomGenerator& random, WaveSystem& owner)
      : waveModel(std::move(waveModel)), random(random), owner(owner) {}

  virtual void Start() { Spawn(waveModel->startSpawnCount); }
  virtual void Tick(float deltaTime);
  virtual bool Expired(float surviveTime) const { return static_cast<float>(waveModel->endTime) < surviveTime; }
  // One enemy out of turn, where and as a spawn of its own would bring it: for tools that keep a crowd at its size.
  // None if it could not be made.
  Ref<EnemyPresenterBase> SpawnNow();

 protected:
  virtual void Spawn(int count) = 0;
  Ref<EnemyPresenterBase> SpawnAt(Vec3 position);

  Shared<BalanceKit::WaveBalanceModel> waveModel;
  RandomGenerator& random;
  WaveSystem& owner;
  float spawnTimer = 0;

 private:
  Ref<EnemyPresenterBase> lastSpawned;
};

// Single enemies, all along the edge of the spawn area.
class SoloWave final : public WaveBase {
 public:
  using WaveBase::WaveBase;

 private:
  void Spawn(int count) override;
};

// Packs that gather at one point of the edge, and are sent towards the player.
class GroupWave final : public WaveBase {
 public:
  using WaveBase::WaveBase;

 private:
  void Spawn(int count) override;
  Vec3 BasePoint();
  Vec3 PointAwayFromPlayer(const Rect& area, float forbiddenRadius);
  void SendOff(EnemyPresenterBase& enemy) const;
};

// Keeps its number up: a while after a death it replaces the dead, one a frame.
class FixedWave final : public WaveBase {
 public:
  using WaveBase::WaveBase;

  void Tick(float deltaTime) override;

 private:
  void Spawn(int count) override;

  int enemySpawningCount = 0;  // replacements owed
};

}  // namespace Varrow

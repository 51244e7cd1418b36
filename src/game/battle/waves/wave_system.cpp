#include "game/battle/waves/wave_system.h"

#include <map>

#include "game/battle/systems/enemy_system.h"
#include "game/battle/waves/waves.h"
#include "game/data/info/game_info.h"

namespace Varrow {
namespace {

using BalanceKit::EnemySpawnType;
using BalanceKit::WaveBalanceModel;

constexpr float kQuietStart = 1;  // seconds of a battle without any wave
// The enemies that rows starting within this many seconds bring in at once are made ahead, so many a frame: a battle
// resumed from the save starts every row under way as its quiet start ends, some 250 enemies in a few frames.
constexpr float kMakeAheadSeconds = 1.5f;
constexpr int kMadeAheadPerFrame = 8;

std::unique_ptr<WaveBase> MakeWave(const Shared<WaveBalanceModel>& row, RandomGenerator& random, WaveSystem& owner) {
  switch (row->spawnType) {
    case EnemySpawnType::Solo:
      return std::make_unique<SoloWave>(row, random, owner);
    case EnemySpawnType::Group:
      return std::make_unique<GroupWave>(row, random, owner);
    case EnemySpawnType::Fixed:
      return std::make_unique<FixedWave>(row, random, owner);
    default:
      return nullptr;
  }
}

}  // namespace

WaveSystem::WaveSystem(EnemySystem& enemySystem) : enemySystem(enemySystem), randomInstance(GameInfo::RandomSeed()) {
  if (GameInfo::loadFromProfile) resumedAt = GameInfo::surviveTimer;
}
WaveSystem::~WaveSystem() = default;

void WaveSystem::Tick(float deltaTime) {
  if (GameInfo::surviveTimeIsPaused) return;
  updateTimer += deltaTime;
  MakeEnemiesAhead();
  if (updateTimer < kQuietStart) return;

  StartNextWaveIfDue();
  for (const auto& wave : activeWaves) wave->Tick(deltaTime);
  std::erase_if(activeWaves, [](const auto& wave) { return wave->Expired(GameInfo::surviveTimer); });
}

bool WaveSystem::PassedOver(const WaveBalanceModel& row) const { return static_cast<float>(row.endTime) < resumedAt; }

void WaveSystem::MakeEnemiesAhead() {
  const float horizon = GameInfo::surviveTimer + kMakeAheadSeconds;
  int budget = kMadeAheadPerFrame;
  // Rows that share an enemy come one after the other, so their start counts add up.
  std::map<int, int> wanted;
  for (size_t i = currentWaveModelIndex; i < GameInfo::waves.size() && budget > 0; ++i) {
    const WaveBalanceModel& row = *GameInfo::waves[i];
    if (PassedOver(row)) continue;
    if (static_cast<float>(row.startTime) > horizon) break;  // rows start in their order
    if (row.startSpawnCount <= 0) continue;
    int& count = wanted[row.enemy.enemyID];
    count += row.startSpawnCount;
    budget -= enemySystem.MakeAhead(row.enemy, count, budget);
  }
}

void WaveSystem::StartNextWaveIfDue() {
  // A battle resumed from the save passes over the rows that ended before: their mini-bosses and crowds came then.
  while (currentWaveModelIndex < GameInfo::waves.size() && PassedOver(*GameInfo::waves[currentWaveModelIndex])) {
    ++currentWaveModelIndex;
  }
  if (currentWaveModelIndex >= GameInfo::waves.size()) return;
  const Shared<WaveBalanceModel> row = GameInfo::waves[currentWaveModelIndex];
  if (GameInfo::surviveTimer < static_cast<float>(row->startTime)) return;

  ++currentWaveModelIndex;  // first, so that a row that fails is not tried in every frame
  OnStartWave.Raise(*row);
  if (std::unique_ptr<WaveBase> wave = MakeWave(row, randomInstance, *this)) {
    wave->Start();
    activeWaves.push_back(std::move(wave));
  }
}

void WaveSystem::DestroySystem() {
  activeWaves.clear();
  currentWaveModelIndex = 0;
}

void WaveSystem::InsertNewWave(const WaveBalanceModel& row) {
  GameInfo::waves.push_back(MakeShared<WaveBalanceModel>(row));
}

const std::vector<Shared<WaveBalanceModel>>& WaveSystem::WaveModels() const { return GameInfo::waves; }

float WaveSystem::LevelTimer() const { return GameInfo::surviveTimer; }

const WaveBalanceModel& WaveSystem::LastActiveWave() const {
  static constexpr WaveBalanceModel kNoWave{.waveNumber = 0, .enemy = {}};
  if (currentWaveModelIndex == 0 || GameInfo::waves.empty()) return kNoWave;
  return *GameInfo::waves[(currentWaveModelIndex - 1) % GameInfo::waves.size()];
}

Ref<EnemyPresenterBase> WaveSystem::SpawnEnemy(const BalanceKit::EnemyBalanceModel& enemy, EnemySpawnType spawnType,
                                               Vec3 position, std::function<void()> onDeath) {
  OnSpawnEnemy.Raise(enemy, position);
  return enemySystem.SpawnEnemy(enemy, spawnType, position, std::move(onDeath));
}

}  // namespace Varrow

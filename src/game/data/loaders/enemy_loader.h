#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "game/data/enemy_type.h"

namespace Varrow {
class BossPresenterBase;
class EnemyPresenterBase;
}  // namespace Varrow

namespace Resource::Enemies {

// A normal enemy, a mini-boss and a boss may share an id. One that no file carries logs an error and throws.
class IEnemyLoader {
 public:
  virtual ~IEnemyLoader() = default;

  virtual Template<Varrow::EnemyPresenterBase> LoadEnemyFromFile(int id, Varrow::EnemyType type) = 0;
  virtual Template<Varrow::BossPresenterBase> LoadBossFromFile(int id) = 0;

  std::vector<int> GetAllNormalEnemyIds() { return IdsOf(Varrow::EnemyType::NormalEnemy); }
  std::vector<int> GetAllMiniBossEnemyIds() { return IdsOf(Varrow::EnemyType::MiniBoss); }
  std::vector<int> GetAllBossIds() { return IdsOf(Varrow::EnemyType::Boss); }

 private:
  virtual std::vector<int> IdsOf(Varrow::EnemyType type) = 0;  // ascending
};

// The battle makes the run-time loader and registers the container, and installs the maker here at start-up
// (battle/loaders/enemy_loader.h).
inline std::unique_ptr<IEnemyLoader> (*MakeRuntimeLoader)() = nullptr;

}  // namespace Resource::Enemies

#pragma once

#include <vector>

#include "game/data/upgrades/player_upgrade_config.h"

namespace Resource::Upgrade {

// An ordinal counts the evolutions from 0; a level index is the player level less one.
class IUpgradeLoader {
 public:
  virtual ~IUpgradeLoader() = default;

  // -1 for a negative ordinal, and while there is no evolution. An ordinal past the last answers for the last.
  virtual int GetEvolvePlayerLevelIndexByLevelIndex(int ordinal) = 0;
  virtual Shared<Varrow::PlayerEvolveConfig> GetPlayerEvolveConfig(int levelIndex) = 0;   // none at most levels
  virtual Shared<Varrow::PlayerUpgradeConfig> GetPlayerUpgradeConfig(int upgradeId) = 0;  // the kinds take turns
  virtual std::vector<Shared<Varrow::PlayerEvolveConfig>> GetEvolveConfigsUpTo(int ordinal) = 0;
};

std::unique_ptr<IUpgradeLoader> MakeRuntimeLoader();

}  // namespace Resource::Upgrade

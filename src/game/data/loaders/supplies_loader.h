#pragma once

#include <vector>

#include "game/data/supplies/supply_definition.h"

namespace Varrow {
class SupplyUpgradeBase;
}

namespace Resource::Supplies {

using Definitions = std::vector<Shared<Varrow::SupplyDefinition>>;

class ISuppliesLoader {
 public:
  virtual ~ISuppliesLoader() = default;

  virtual const Definitions& GetAllSupplyDefinitions() = 0;
  // Logs an error and throws for a level that has no file.
  virtual Shared<Varrow::SupplyUpgradeBase> GetUpgradeConfig(int id, int level) = 0;

  // None for an unknown id.
  Shared<Varrow::SupplyDefinition> GetDefinitionConfig(int id);
  Shared<Sprite> GetIcon(int id);
  Shared<Sprite> GetEvolveIcon(int id);
};

std::unique_ptr<ISuppliesLoader> MakeRuntimeLoader();
void RegisterContainer();

}  // namespace Resource::Supplies

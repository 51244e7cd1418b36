/*
 * Provides supply definitions and the upgrade for a given supply and level, through two
 * interchangeable loaders. The run-time loader searches the folders on demand, while the container
 * answers from models that Bake has already loaded. Both pick an upgrade by the ids of its file
 * and stamp those ids onto it before handing it out. The look-ups of a definition and its icons
 * sit in the shared interface and need only GetAllSupplyDefinitions from either loader.
 */
#include "game/data/loaders/supplies_loader.h"

#include "engine/assets/types.h"
#include "game/data/loaders/resource_container.h"
#include "game/data/supplies/supply_upgrade_base.h"

namespace Resource::Supplies {
namespace {

using namespace Varrow;
using namespace ResourceDirectory;

// The second id is read only when the first matches. A matching file with no second id makes at()
// throw std::out_of_range.
bool IsLevel(const File& file, int id, int level) { return file.Id() == id && file.ids.at(1) == level; }

// Writes the supply and level into the upgrade itself, since they come from the file's ids. The
// upgrade must not be null.
Shared<SupplyUpgradeBase> Stamped(Shared<SupplyUpgradeBase> upgrade, int id, int level) {
  upgrade->id = id;
  upgrade->level = level;
  return upgrade;
}

// Being noreturn, it lets the look-ups below end without a return value after their loops.
[[noreturn]] void FailLevel(std::string_view logName, int id, int level) {
  Fail(Format("{0} Id {1}, level {2} is not valid as supply upgrade id!", logName, id, level));
}

class SuppliesRuntimeLoader final : public ISuppliesLoader {
 public:
  const Definitions& GetAllSupplyDefinitions() override {
    if (_supplyDefinitions.empty()) _supplyDefinitions = LoadFolder<SupplyDefinition>(SupplyDefinitionDirectory);
    return _supplyDefinitions;
  }

  Shared<SupplyUpgradeBase> GetUpgradeConfig(int id, int level) override {
    // Only the file list is kept; the upgrade goes through LoadFile on every call.
    for (const File& file : UpgradeConfigFiles()) {
      if (IsLevel(file, id, level)) return Stamped(LoadFile<SupplyUpgradeBase>(file), id, level);
    }
    FailLevel("[SuppliesRuntimeLoader] ", id, level);
  }

 private:
  const std::vector<File>& UpgradeConfigFiles() {
    if (_upgradeConfigFiles.empty())
      _upgradeConfigFiles = Quorvel::ResourceFiles::FindAll(SupplyUpgradeDirectory, true);
    return _upgradeConfigFiles;
  }

  std::vector<File> _upgradeConfigFiles;
  Definitions _supplyDefinitions;
};

class SuppliesContainer final : public ResourceContainerOfTwo<SupplyDefinition, SupplyUpgradeBase>,
                                public ISuppliesLoader {
 public:
  std::optional<std::string_view> TryGetPath(const std::type_info& type) const override {
    // The types must match exactly what FillModels passes, which is the typeid of each template
    // argument. A class not named here gets no folder, and its models stay unfilled.
    if (type == typeid(SupplyDefinition)) return SupplyDefinitionDirectory;
    if (type == typeid(SupplyUpgradeBase)) return SupplyUpgradeDirectory;
    return std::nullopt;
  }

  const Definitions& GetAllSupplyDefinitions() override {
    // Collects the handles from the baked models on the first request that finds any, because the
    // interface returns a plain list without the files. A later Bake does not change a list that
    // is already filled.
    if (_definitions.empty()) {
      for (const auto& model : T1Models()) _definitions.push_back(model.Resource);
    }
    return _definitions;
  }

  Shared<SupplyUpgradeBase> GetUpgradeConfig(int id, int level) override {
    for (const auto& model : T2Models()) {
      if (IsLevel(model.File, id, level)) return Stamped(model.Resource, id, level);
    }
    FailLevel("[SuppliesContainer] ", id, level);
  }

 private:
  Definitions _definitions;
};

}  // namespace

Shared<SupplyDefinition> ISuppliesLoader::GetDefinitionConfig(int id) {
  // A linear search in list order, so the first definition with the id wins.
  for (const Shared<SupplyDefinition>& definition : GetAllSupplyDefinitions()) {
    if (definition->id == id) return definition;
  }
  return nullptr;
}

Shared<Sprite> ISuppliesLoader::GetIcon(int id) {
  const Shared<SupplyDefinition> definition = GetDefinitionConfig(id);
  // An unknown id gives a null icon, the same result as a definition that has none.
  return definition ? definition->icon : nullptr;
}

Shared<Sprite> ISuppliesLoader::GetEvolveIcon(int id) {
  const Shared<SupplyDefinition> definition = GetDefinitionConfig(id);
  return definition ? definition->evolveIcon : nullptr;
}

std::unique_ptr<ISuppliesLoader> MakeRuntimeLoader() { return std::make_unique<SuppliesRuntimeLoader>(); }
void RegisterContainer() { Types::Register<SuppliesContainer>(); }

}  // namespace Resource::Supplies

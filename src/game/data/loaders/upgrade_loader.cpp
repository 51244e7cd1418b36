/*
 * Answers questions about upgrades and evolutions from two resource folders, behind the loader
 * interface. The evolution file list and the upgrade configurations are fetched at first use and
 * then kept; a folder that came up empty is searched again at the next call.
 */
#include "game/data/loaders/upgrade_loader.h"

#include "game/data/loaders/lookup.h"

namespace Resource::Upgrade {
namespace {

using namespace Varrow;
using namespace ResourceDirectory;

class UpgradeRuntimeLoader final : public IUpgradeLoader {
 public:
  int GetEvolvePlayerLevelIndexByLevelIndex(int ordinal) override {
    if (ordinal < 0 || EvolveFiles().empty()) return -1;
    // An ordinal past the end is held to the last file. With file ids 5, 10 and 20, ordinal 7
    // picks index 2 and returns 20 - 1 = 19.
    return EvolveFiles()[std::min<size_t>(ordinal, EvolveFiles().size() - 1)].Id() - 1;
  }

  Shared<PlayerEvolveConfig> GetPlayerEvolveConfig(int levelIndex) override {
    // File ids are player levels, so level index 4 looks for id 5.
    const File* const file = FindById(EvolveDirectory, levelIndex + 1);
    return file ? LoadFile<PlayerEvolveConfig>(*file) : nullptr;
  }

  Shared<PlayerUpgradeConfig> GetPlayerUpgradeConfig(int upgradeId) override {
    if (upgradeConfigs.empty()) upgradeConfigs = LoadFolder<PlayerUpgradeConfig>(UpgradeDirectory);
    // Wraps the id round the list: with 3 configurations, id 4 takes index 1.
    return upgradeConfigs[Math::Modulo(upgradeId, static_cast<int>(upgradeConfigs.size()))];
  }

  std::vector<Shared<PlayerEvolveConfig>> GetEvolveConfigsUpTo(int ordinal) override {
    std::vector<Shared<PlayerEvolveConfig>> configs;
    // Unlike the index lookup above, an ordinal past the last file throws here, from at(); a
    // negative one gives an empty list.
    for (int i = 0; i <= ordinal; ++i) configs.push_back(LoadFile<PlayerEvolveConfig>(EvolveFiles().at(i)));
    return configs;
  }

 private:
  const std::vector<File>& EvolveFiles() {
    if (evolveFiles.empty()) evolveFiles = Quorvel::ResourceFiles::FindAll(EvolveDirectory, false);
    return evolveFiles;
  }

  std::vector<File> evolveFiles;
  std::vector<Shared<PlayerUpgradeConfig>> upgradeConfigs;
};

}  // namespace

std::unique_ptr<IUpgradeLoader> MakeRuntimeLoader() { return std::make_unique<UpgradeRuntimeLoader>(); }

}  // namespace Resource::Upgrade

#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace Varrow {
class Ability;
}

namespace Varrow::Systems {

enum class PlayerUpgradeParameter { Atk = 0, Hp = 1, Armor = 2, HealValue = 3 };
enum class ResourceType { Coin = 0, Gem = 1, GoldKey = 2, SilverKey = 3, Energy = 4, Evolution = 5, Ruby = 6 };

// Describes a scheme of player upgrades. The game ships none: its own come from the upgrade loader and the balance
// tables.
class BasicUpgradeSystemConfig final : public Asset {
 public:
  struct Amplifier {
    void Describe(Fields& fields);

    bool enable = false;
    ResourceType resource = ResourceType::Ruby;
  };

  struct SpecialUpgradeAbility {
    void Describe(Fields& fields);

    std::string name;
    Shared<Ability> ability;
    int level = 3;
    int cost = 2;
  };

  struct SpecialUpgrade {
    void Describe(Fields& fields);

    bool enable = false;
    ResourceType resource = ResourceType::Evolution;
    std::vector<SpecialUpgradeAbility> abilities;
  };

  void Describe(Fields& fields) override;
  void OnLoaded() override { SetUpgradeElementNames(); }

  bool Validation() const { return true; }
  // Names each special upgrade after its ability's asset.
  void SetUpgradeElementNames();

  std::vector<PlayerUpgradeParameter> parameters;
  int unlockInEachLevel = 3;
  int maxLevel = 100;
  Amplifier amplifier;
  SpecialUpgrade specialUpgrade;
};

}  // namespace Varrow::Systems

#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

class Sprite;

namespace Varrow {

class Ability;

// How one kind of permanent upgrade looks. What it costs and gives is in the balance tables.
class PlayerUpgradeConfig : public Asset {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  std::string title;
  std::string upgradeName;  // "{0}" is the value
  std::string upgradeDescription;
  Shared<Sprite> colorIcon;
  Shared<Sprite> grayIcon;
};

// An evolution. Its file id is the player level at which it can be bought.
class PlayerEvolveConfig final : public PlayerUpgradeConfig {
 public:
  void Describe(Fields& fields) override;

  int evolutionCost = 0;
  std::vector<Shared<Ability>> abilities;
};

}  // namespace Varrow

#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

class Sprite;

namespace Varrow {

enum class SupplyType {
  Active = 0,
  Passive = 1,  // never evolves
  Weapon = 2    // counts as active, but is offered only to a player who has it
};

// Something that the player learns in a battle and raises level by level.
class SupplyDefinition final : public Asset {
 public:
  static constexpr int kMaxId = 3276;  // id * 10 + level is saved in 16 bits

  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  bool IsPassive() const { return type == SupplyType::Passive; }
  bool LetsEvolve(const Shared<SupplyDefinition>& supply) const {
    return supply && (supply == evolveSupply1 || supply == evolveSupply2);
  }

  int id = 0;
  SupplyType type = SupplyType::Active;
  std::string supplyName;
  Shared<Sprite> icon;
  Shared<Sprite> evolveIcon;
  std::string supplyEvolveName;
  // The supplies that this one lets evolve. Either may be none.
  Shared<SupplyDefinition> evolveSupply1;
  Shared<SupplyDefinition> evolveSupply2;
  std::vector<Shared<SupplyDefinition>> forbiddenSuppiesInEvolve;  // no longer offered once this one has evolved
};

}  // namespace Varrow

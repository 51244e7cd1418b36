#pragma once

#include <vector>

#include "engine/core/shared.h"

class Fields;
class Problems;

namespace Varrow {
class Ability;
class SupplyDefinition;
}  // namespace Varrow

namespace Model {

struct ReviveConfig {
  void Describe(Fields& fields);

  bool ignoreByTime = false;  // the popup declines by itself when its countdown ends
  float reviveTime = 10;      // real seconds
  int adCount = 0;
  int reviveTimes = 2;  // in one battle
  int tokenCost = 1;
  int gemCost = 100;
};

// The rules of one battle mode.
struct Battle {
  void Describe(Fields& fields);
  void Check(Problems& problems) const;

  ReviveConfig revive;
  std::vector<Shared<Varrow::Ability>> defaultPlayersAbilities;
  std::vector<Shared<Varrow::SupplyDefinition>> defaultPlayersSupplies;  // for a player whose items bring none
};

}  // namespace Model

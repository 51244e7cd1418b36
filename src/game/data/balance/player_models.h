#pragma once

class Fields;
class Problems;

namespace BalanceKit {

// One bought upgrade, which raises one stat.
struct CharacterUpgradeBalanceModel {
  void Describe(Fields& fields);
  void Check(Problems& problems) const;

  int attack = 0;
  int HP = 0;
  int armor = 0;
  int healValue = 0;
  int playerLevelToUnlock = 0;  // a note for the reader; the row's position decides
  int price = 0;                // coins
};

struct PlayerLevelUpModel {
  void Describe(Fields& fields);

  int level = 0;           // the one reached
  int totalNeededExp = 0;  // the cost of this one level
  // Paid on reaching the level before this one.
  int gemReward = 0;
  int energyReward = 0;
};

}  // namespace BalanceKit

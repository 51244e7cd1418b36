#pragma once

#include <vector>

#include "engine/core/shared.h"

class Fields;
class Problems;

namespace Varrow {
class ItemConfig;
}

namespace Model {

struct PlayerConfig {
  void Describe(Fields& fields);

  int maxLevelNumber = 100;
  int maxChapter = 5;  // the number of chapters
};

struct MetaData {
  void Describe(Fields& fields);

  PlayerConfig player;
  int chapterChestCount = 3;
};

// What a new profile is given in its first session.
struct ProfilePreset {
  void Describe(Fields& fields);
  void Check(Problems& problems) const;

  int coins = 0;
  int gems = 0;
  int energies = 0;
  int silverKey = 0;
  int goldKey = 0;
  int evolution = 0;
  // Added and equipped. The equipment screen unlocks once the player owns more items than these.
  std::vector<Shared<Varrow::ItemConfig>> items;
};

}  // namespace Model

#pragma once

#include <string>

#include "game/data/items/item_config.h"
#include "game/framework/storage/result_boxes.h"
#include "game/profile/secure_int.h"

namespace Varrow {

// One owned piece of equipment. Two of the same definition and level are still two: hold them by `Shared<Item>`.
class Item {
 public:
  // Throws for an id that no definition has.
  Item(int id, int level);

  const Shared<ItemConfig>& Config() const { return config; }
  IntResult Level() const { return IntResult::Set(level); }
  FloatResult Value() const { return FloatResult::Set(value); }  // its attack or health
  std::string ToString() const;

  void CalculateValue();
  void LevelUp();
  void LevelDown();  // to 1
  void DownGrade();  // to level 1 of the plain grade; throws, changing nothing, when the item has none

  // The equipment rules' answers, for the profile's inventory.
  bool IsEquipped() const;
  bool CanLevelUp() const;
  bool CanLevelDown() const;
  bool CanDowngrade() const;
  bool CanMerge() const;
  bool CanAutoMerge() const;

 private:
  Shared<ItemConfig> config;
  int level;
  float value = 0;
};

// The design cards of one item type.
class ItemDesign {
 public:
  ItemDesign(Shared<ItemType> itemType, int count);

  const Shared<ItemType>& Type() const { return itemType; }
  IntResult Count() const { return IntResult::Set(count); }

  // Unchecked: go through the inventory.
  void Earn(int amount) { count += amount; }
  void Spend(int amount) { count -= amount; }

 private:
  Shared<ItemType> itemType;
  SecureInt count;
};

}  // namespace Varrow

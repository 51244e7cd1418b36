#pragma once

#include <array>

namespace Varrow {

// The equipment slots, which are also the kinds of design card. The save file's layout depends on their number.
enum class ItemTypeEnum { None = 0, Weapon = 1, Armor = 2, Necklace = 3, Belt = 4, Gloves = 5, Shoes = 6 };

inline constexpr std::array kItemSlots{ItemTypeEnum::Weapon, ItemTypeEnum::Armor,  ItemTypeEnum::Necklace,
                                       ItemTypeEnum::Belt,   ItemTypeEnum::Gloves, ItemTypeEnum::Shoes};

// From worst to best. 0 stands for no class.
enum class ItemClassEnum {
  Common = 1,
  Good = 2,
  Better = 3,
  Excellent = 4,
  ExcellentP1 = 5,
  ExcellentP2 = 6,
  Epic = 7,
  EpicP1 = 8,
  EpicP2 = 9,
  EpicP3 = 10,
  Legendary = 11,
  LegendaryP1 = 12,
  LegendaryP2 = 13,
  LegendaryP3 = 14,
  LegendaryP4 = 15,
};

// The stat that an item's value raises.
enum class ItemValueType { Attack = 0, Health = 1 };

enum class ItemSetEnum { Army = 1, Wild = 2, Protective = 3, Metal = 4, Stylish = 5 };

}  // namespace Varrow

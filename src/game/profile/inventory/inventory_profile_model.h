#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/items/item_common_material_config.h"
#include "game/profile/inventory/item.h"
#include "game/profile/records/profile_model.h"
#include "game/services/logic/analytics_names.h"

namespace Varrow {

// The player's equipment. Events re-enter these operations, so walk a copy of a list while calling them.
class InventoryProfileModel {
 public:
  using ItemList = std::vector<Shared<Item>>;
  using Material = Shared<ItemCommonMaterialConfig>;
  using Place = Zyl::Analytics::Place;

  void Save(Quorvel::BufferWriter& writer) const;
  void Load(Quorvel::BufferReader& reader);  // also throws for an id that no definition has

  // Owned items, in the order they came.
  const ItemList& Items() const { return items; }
  int ItemsCount() const { return static_cast<int>(items.size()); }
  Shared<Item> GetItem(int index) const { return items.at(index); }
  Shared<Item> AddItem(int id, Place place, std::string_view itemText, int level = 1);  // not equipped
  void DeleteItem(Shared<Item> item);

  // The six slots. Each is empty or holds one of the owned items.
  Shared<Item> Equipped(ItemTypeEnum slot) const;
  Shared<Item> EquippedWeapon() const { return Equipped(ItemTypeEnum::Weapon); }
  Shared<Item> EquippedArmor() const { return Equipped(ItemTypeEnum::Armor); }
  Shared<Item> EquippedNecklace() const { return Equipped(ItemTypeEnum::Necklace); }
  Shared<Item> EquippedBelt() const { return Equipped(ItemTypeEnum::Belt); }
  Shared<Item> EquippedGloves() const { return Equipped(ItemTypeEnum::Gloves); }
  Shared<Item> EquippedShoes() const { return Equipped(ItemTypeEnum::Shoes); }
  Shared<Item> GetEquippedItemByType(const Shared<ItemType>& type) const { return Equipped(type->Enum()); }
  ItemList GetEquippedItems() const;  // in slot order
  ItemList GetUnEquippedItems() const;
  std::vector<Shared<Ability>> GetEquippedItemsAbilities() const;
  void EquipItem(Shared<Item> item);
  void UnEquipItem(Shared<Item> item);

  // One stack of design cards for each item type.
  const std::vector<ItemDesign>& Designs() const { return Stacks(); }
  int DesignsCount() const { return static_cast<int>(Stacks().size()); }
  IntResult GetDesigns(ItemTypeEnum type) const { return StackOf(type).Count(); }
  IntResult GetDesigns(const Shared<ItemType>& type) const { return GetDesigns(type->Enum()); }
  void EarnDesign(int amount, ItemTypeEnum type, Place place, std::string_view itemText);
  void EarnDesign(int amount, const Shared<ItemType>& type, Place place, std::string_view itemText);
  BoolResult SpendDesign(int amount, const Shared<ItemType>& type, Place place, std::string_view itemText);

  // One entry for each unit of material held.
  const std::vector<Material>& CommonMaterials() const { return commonMaterials; }
  int CommonMaterialsCount() const { return static_cast<int>(commonMaterials.size()); }
  std::vector<std::pair<Material, int>> GetAggregatedCommonMaterials() const;  // in first-seen order
  void EarnCommonMaterial(int count, int id);
  void DeleteCommonMaterial(Material material);

  // Replaces everything by a bit of all there is.
  void ApplyTestInventory();

 private:
  friend struct StoredInventory;

  std::vector<ItemDesign>& Stacks() const;
  ItemDesign& StackOf(ItemTypeEnum type) const;

  ItemList items;
  mutable std::vector<ItemDesign> designs;  // made on first use: a new record exists before any asset is loaded
  std::vector<Material> commonMaterials;
  std::array<Shared<Item>, kItemSlots.size()> equipped;
};

}  // namespace Varrow

#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "game/data/items/item_class.h"
#include "game/data/items/item_enums.h"
#include "game/data/items/item_type.h"

namespace Varrow {

class Ability;
class SupplyDefinition;

// Ties the classes of one item together. Its asset name is the item's name.
class EntityName final : public Asset {};

class ItemSet final : public Asset {
 public:
  void Describe(Fields& fields) override;

  ItemSetEnum AsEnum() const { return type; }

 private:
  ItemSetEnum type{};
};

// One item in one class.
class ItemConfig final : public Asset {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  int Id() const { return id; }  // saved with every owned item, so it never changes
  ItemValueType ValueType() const { return valueType; }
  std::string Name() const { return itemName->Name(); }  // the item's, not the asset's
  const Shared<ItemClass>& Class() const { return itemClass; }
  const Shared<ItemType>& Type() const { return itemType; }
  const Shared<ItemSet>& Set() const { return itemSet; }
  const Shared<Sprite>& Image() const { return image; }
  // Raised by one level when a battle starts with the item equipped. May be none.
  const Shared<Varrow::SupplyDefinition>& SupplyDefinition() const { return supplyDefinition; }
  const std::vector<Shared<Ability>>& Abilities() const { return abilities; }
  std::string AbilityDescriptions() const;  // those that have one, joined by ", "; empty without
  const std::string& Description() const { return description; }

 private:
  int id = 0;
  ItemValueType valueType = ItemValueType::Attack;
  Shared<EntityName> itemName;
  Shared<ItemClass> itemClass;
  Shared<ItemType> itemType;
  Shared<ItemSet> itemSet;
  Shared<Sprite> image;
  Shared<Varrow::SupplyDefinition> supplyDefinition;
  std::vector<Shared<Ability>> abilities;
  std::string description;
};

}  // namespace Varrow

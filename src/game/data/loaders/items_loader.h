#pragma once

#include <string_view>
#include <vector>

#include "game/data/items/item_common_material_config.h"
#include "game/data/items/item_config.h"
#include "game/data/items/item_merge_rule.h"

namespace Resource::Items {

using ItemConfigs = std::vector<Shared<Varrow::ItemConfig>>;

// Lists come by ascending id. A look-up by an id that no file carries logs an error and throws.
class IItemsLoader {
 public:
  virtual ~IItemsLoader() = default;

  virtual const ItemConfigs& GetAll() = 0;
  virtual Shared<Varrow::ItemConfig> Get(int id) = 0;
  // None when there is no such material.
  virtual Shared<Varrow::ItemCommonMaterialConfig> GetCommonMaterial(Varrow::ItemTypeEnum type,
                                                                     Varrow::ItemClassEnum itemClass) = 0;
  virtual Shared<Varrow::ItemCommonMaterialConfig> GetCommonMaterial(int id) = 0;
  virtual std::vector<Shared<Varrow::ItemCommonMaterialConfig>> GetAllCommonMaterials() = 0;
  virtual ItemConfigs GetItemsByType(const Shared<Varrow::ItemType>& type) = 0;
  virtual ItemConfigs GetItemsByType(Varrow::ItemTypeEnum type) = 0;
  virtual ItemConfigs GetItemsByClass(const Shared<Varrow::ItemClass>& itemClass) = 0;
  virtual ItemConfigs GetItemsByClass(Varrow::ItemClassEnum itemClass) = 0;
  virtual ItemConfigs GetItemsByName(std::string_view name) = 0;
  virtual Shared<Varrow::ItemType> GetType(int id) = 0;
  virtual Shared<Varrow::ItemClass> GetClass(int id) = 0;
  virtual std::vector<Shared<Varrow::ItemType>> GetAllTypes() = 0;  // the order of the saved design cards
  // None, with a warning, for a class that does not merge.
  virtual Shared<Varrow::ItemMergeRule> GetMergeRule(const Shared<Varrow::ItemClass>& input) = 0;
};

std::unique_ptr<IItemsLoader> MakeRuntimeLoader();

}  // namespace Resource::Items

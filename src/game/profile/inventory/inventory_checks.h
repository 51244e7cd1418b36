#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "game/data/items/item_enums.h"

namespace Varrow {
class InventoryProfileModel;
class Item;
class ItemConfig;
}  // namespace Varrow

// The questions of the equipment rules, which the owned items ask too.
namespace Varrow::InventoryLogic {

bool ItemIsEquipped(const Item& item, const InventoryProfileModel& inventory);
bool IsAnyEquipementEquals(ItemTypeEnum slot);  // the profile has an item in that slot
// `messageKey` becomes the toast that says why not, or the empty text.
bool ItemCanLevelUp(const Item& item, std::string& messageKey);
bool ItemCanLevelDown(const Item& item);
bool ItemCanDowngrade(const Item& item);
// By hand, common materials count as pieces; an automatic merge takes only items of the same name.
bool ItemCanMerge(const Item& item, const InventoryProfileModel& inventory);
bool ItemCanAutoMerge(const Item& item, const InventoryProfileModel& inventory);
// What an automatic merge of the item consumes besides it, oldest first; empty when there are too few.
std::vector<Shared<Item>> AutoMergePieces(const Item& item, const InventoryProfileModel& inventory);

// What a downgrade makes of the item. Throws when it has no definition in its base class.
Shared<ItemConfig> PlainGradeOf(const ItemConfig& config);

}  // namespace Varrow::InventoryLogic

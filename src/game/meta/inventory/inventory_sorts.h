#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/shared.h"

namespace Varrow {
class Item;
class UiEquipmentItemViewSimple;
}  // namespace Varrow

// The orders of item lists. Classes and slots compare by their asset ids. Items equal on every key may come in either
// order.
namespace Varrow::InventoryLogic::UiUtils {

using Items = std::vector<Shared<Item>>;
using Views = std::vector<Ref<UiEquipmentItemViewSimple>>;

// Each is negative when `a` comes first, positive when `b` does, and 0 when they tie.
int QualityCompare(const Item& a, const Item& b);   // class down, level down, slot up
int SlotCompare(const Item& a, const Item& b);      // slot up, class down, level down
int LevelCompare(const Item& a, const Item& b);     // level down, class down, slot up
int CanMergeCompare(const Item& a, const Item& b);  // mergeable first, class down, name down, slot up

void SortItemsByQuality(Items& items);
void SortItemsBySlot(Items& items);
void SortItemsByLevel(Items& items);
void SortItemsByCanMerge(Items& items);

// These also put the views on screen in the list's order.
void SortUiItemsByQuality(Views& views);
void SortUiItemsBySlot(Views& views);
void SortUiItemsByLevel(Views& views);
void SortUiItemsByCanMerge(Views& views);

}  // namespace Varrow::InventoryLogic::UiUtils

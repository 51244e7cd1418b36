/*
 * Orders item lists by chains of integer keys, and orders lists of item views by sorting the items
 * behind them. Each comparison returns a sign, and one template turns that sign into the strict
 * order std::sort needs. The view sorts take the items out of the views, run the matching item
 * sort, then put the views back in the items' order and restack their nodes.
 */
#include "game/meta/inventory/inventory_sorts.h"

#include <algorithm>
#include <unordered_map>

#include "game/profile/inventory/item.h"
#include "game/ui/items/ui_equipment_item_view_simple.h"

namespace Varrow::InventoryLogic::UiUtils {
namespace {

// The keys are read without null checks, so an item being sorted must have a config with a class
// and a type.
int ClassId(const Item& item) { return item.Config()->Class()->Id(); }
int TypeId(const Item& item) { return item.Config()->Type()->Id(); }
int Level(const Item& item) { return item.Level().value; }

// The first key that differs decides.
int Ascending(int a, int b) { return a < b ? -1 : a > b ? 1 : 0; }
// Ascending gives only -1, 0 or 1, so swapping the sign cannot overflow.
int Descending(int a, int b) { return -Ascending(a, b); }

int ByMerge(const Item& a, const Item& b, bool aMerges, bool bMerges) {
  if (aMerges != bMerges) return aMerges ? -1 : 1;
  if (const int byClass = Descending(ClassId(a), ClassId(b))) return byClass;
  // The operands are swapped so that names descend: for a = "Axe" and b = "Bow" the compare is
  // positive, the result is 1, and "Bow" comes first.
  if (const int byName = b.Config()->Name().compare(a.Config()->Name())) return byName < 0 ? -1 : 1;
  return Ascending(TypeId(a), TypeId(b));
}

template <class Compare>
void SortBy(Items& items, Compare compare) {
  // Testing for < 0 makes ties false both ways, as std::sort requires.
  std::sort(items.begin(), items.end(),
            [&](const Shared<Item>& a, const Shared<Item>& b) { return compare(*a, *b) < 0; });
}

// Asking whether an item can merge scans the inventory, so each is asked once.
void SortByMerge(Items& items) {
  // Keyed by address, which holds during the sort because only the shared pointers move, not the
  // items.
  std::unordered_map<const Item*, bool> merges;
  for (const Shared<Item>& item : items) merges.emplace(item.get(), item->CanMerge());
  SortBy(items, [&](const Item& a, const Item& b) { return ByMerge(a, b, merges.at(&a), merges.at(&b)); });
}

void SortViews(Views& views, void (*sort)(Items&)) {
  // Views that are null or hold no item leave the caller's list for good; the loop below
  // dereferences both.
  std::erase_if(views, [](const Ref<UiEquipmentItemViewSimple>& view) { return !view || !view->Item(); });
  Items items;
  // Several views may show one item. The item is then listed once per view, so each occurrence in
  // the sorted list takes one view off its stack and none is used twice.
  std::unordered_map<const Item*, std::vector<Ref<UiEquipmentItemViewSimple>>> viewsOf;
  for (const Ref<UiEquipmentItemViewSimple>& view : views) {
    items.push_back(view->Item());
    viewsOf[view->Item().get()].push_back(view);
  }
  sort(items);
  Views sorted;
  for (const Shared<Item>& item : items) {
    std::vector<Ref<UiEquipmentItemViewSimple>>& same = viewsOf.at(item.get());
    sorted.push_back(same.back());
    same.pop_back();
  }
  views = std::move(sorted);
  // Each node goes to the end in turn, so the last view in the list ends up as the last sibling.
  for (const Ref<UiEquipmentItemViewSimple>& view : views) view->GetNode()->SetAsLastSibling();
}

}  // namespace

int QualityCompare(const Item& a, const Item& b) {
  if (const int byClass = Descending(ClassId(a), ClassId(b))) return byClass;
  if (const int byLevel = Descending(Level(a), Level(b))) return byLevel;
  return Ascending(TypeId(a), TypeId(b));
}

int SlotCompare(const Item& a, const Item& b) {
  if (const int byType = Ascending(TypeId(a), TypeId(b))) return byType;
  if (const int byClass = Descending(ClassId(a), ClassId(b))) return byClass;
  return Descending(Level(a), Level(b));
}

int LevelCompare(const Item& a, const Item& b) {
  if (const int byLevel = Descending(Level(a), Level(b))) return byLevel;
  if (const int byClass = Descending(ClassId(a), ClassId(b))) return byClass;
  return Ascending(TypeId(a), TypeId(b));
}

// Asks both items on every call, so it suits a single comparison; the list sort goes through
// SortByMerge instead.
int CanMergeCompare(const Item& a, const Item& b) { return ByMerge(a, b, a.CanMerge(), b.CanMerge()); }

void SortItemsByQuality(Items& items) { SortBy(items, QualityCompare); }
void SortItemsBySlot(Items& items) { SortBy(items, SlotCompare); }
void SortItemsByLevel(Items& items) { SortBy(items, LevelCompare); }
void SortItemsByCanMerge(Items& items) { SortByMerge(items); }

void SortUiItemsByQuality(Views& views) { SortViews(views, SortItemsByQuality); }
void SortUiItemsBySlot(Views& views) { SortViews(views, SortItemsBySlot); }
void SortUiItemsByLevel(Views& views) { SortViews(views, SortItemsByLevel); }
void SortUiItemsByCanMerge(Views& views) { SortViews(views, SortItemsByCanMerge); }

}  // namespace Varrow::InventoryLogic::UiUtils

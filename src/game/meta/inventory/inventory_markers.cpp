/*
 * Decides whether the inventory has something to point out to the player, by asking each item's
 * own checks. One notice covers merging and levelling up, the other covers empty equipment slots;
 * both read the profile's inventory afresh on each call.
 */
#include "game/meta/inventory/inventory_markers.h"

#include <algorithm>

#include "game/profile/profile.h"

namespace Varrow::InventoryLogic {
namespace {

// Takes the check as a pointer to a member function and stops at the first item that passes; an
// empty list gives false.
bool Any(const InventoryProfileModel::ItemList& items, bool (Item::*holds)() const) {
  return std::ranges::any_of(items, [&](const Shared<Item>& item) { return (*item.*holds)(); });
}

}  // namespace

bool CanAnyItemsMerge(const InventoryProfileModel& inventory) { return Any(inventory.Items(), &Item::CanMerge); }

bool CanAnyItemsAutoMerge(const InventoryProfileModel& inventory) {
  return Any(inventory.Items(), &Item::CanAutoMerge);
}

bool CanAnyEquippedLevelUp(const InventoryProfileModel& inventory) {
  // Only worn items count here, so an unworn item that could level up raises no notice.
  return Any(inventory.GetEquippedItems(), &Item::CanLevelUp);
}

bool CheckLevelUpNotify() {
  const InventoryProfileModel& inventory = Profile::Inventory();
  return CanAnyItemsMerge(inventory) || CanAnyItemsAutoMerge(inventory) || CanAnyEquippedLevelUp(inventory);
}

bool CheckEquipmentNotify() {
  const InventoryProfileModel& inventory = Profile::Inventory();
  return std::ranges::any_of(inventory.GetUnEquippedItems(), [&](const Shared<Item>& item) {
    // Holds for an unworn item whose type has nothing equipped; a better item for a filled slot
    // does not count.
    return !inventory.GetEquippedItemByType(item->Config()->Type());
  });
}

}  // namespace Varrow::InventoryLogic

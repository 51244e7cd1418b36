#pragma once

namespace Varrow {
class InventoryProfileModel;
}

// Whether the inventory holds something for the player to do.
namespace Varrow::InventoryLogic {

bool CanAnyItemsMerge(const InventoryProfileModel& inventory);
bool CanAnyItemsAutoMerge(const InventoryProfileModel& inventory);
bool CanAnyEquippedLevelUp(const InventoryProfileModel& inventory);

// The equipment tab's two markers.
bool CheckLevelUpNotify();    // any of the three above
bool CheckEquipmentNotify();  // a slot is empty, and an item for it is owned

}  // namespace Varrow::InventoryLogic

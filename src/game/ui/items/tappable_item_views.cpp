/*
 * Shows items in tiles with a button: one for the inventory, one for a slot and one for merging.
 * Each Refresh lets the base fill the tile and then sets the marks of its own kind from the item.
 * The slot also updates its mark whenever the resources change, while the merge tile changes its
 * panels as it is selected, deselected, locked and unlocked.
 */
#include "game/ui/items/tappable_item_views.h"

#include "engine/canvas/button.h"
#include "game/profile/inventory/inventory_checks.h"
#include "game/profile/inventory/item.h"
#include "game/profile/profile_resources.h"

namespace Varrow {

void TappableItemView::Describe(Fields& fields) {
  UiEquipmentItemViewWithLevel::Describe(fields);
  fields("button", button).Required();
}

void UiEquipmentItemView_Inventory::Describe(Fields& fields) {
  TappableItemView::Describe(fields);
  fields("notify", notify);
  fields("notifyEquipment", notifyEquipment).Required();
}

void UiEquipmentItemView_Inventory::Refresh(const Shared<Varrow::Item>& shown) {
  TappableItemView::Refresh(shown);
  // The mark shows when the inventory check answers false for this item's type.
  notifyEquipment->SetActive(!InventoryLogic::IsAnyEquipementEquals(shown->Config()->Type()->Enum()));
}

void UiEquipmentItemView_Slot::Describe(Fields& fields) {
  TappableItemView::Describe(fields);
  fields("notify", notify).Required();
  fields("type", type).Required();
}

void UiEquipmentItemView_Slot::Refresh(const Shared<Varrow::Item>& shown) {
  TappableItemView::Refresh(shown);
  notify->SetActive(shown->CanLevelUp());
}

// Its mark says that the worn item's next level can be paid now, so it follows the coins and the cards.
void UiEquipmentItemView_Slot::OnCreate() {
  Profile::Resources::OnChanged.Subscribe(this, [this] {
    // The resources may change before the slot has an item, and then there is nothing to ask.
    if (Item()) notify->SetActive(Item()->CanLevelUp());
  });
}

void UiEquipmentItemView_MergeInventory::Describe(Fields& fields) {
  TappableItemView::Describe(fields);
  fields("equippedPanel", equippedPanel).Required();
  fields("lockedPanel", lockedPanel).Required();
  fields("selectedPanel", selectedPanel).Required();
  fields("notify", notify).Required();
}

void UiEquipmentItemView_MergeInventory::Refresh(const Shared<Varrow::Item>& shown) {
  // Comes first, because the steps below ask Item() for their state.
  TappableItemView::Refresh(shown);
  ShowEquippedPanel();
  ShowAsUnLocked();
  ShowAsUnSelected();
}

void UiEquipmentItemView_MergeInventory::Select() {
  if (std::exchange(isSelected, true)) return;
  ShowAsSelected();
  // The equipped panel stays hidden while the tile is selected; DeSelect brings it back through
  // Refresh.
  HideEquippedPanel();
  ShowAsUnLocked();
}

void UiEquipmentItemView_MergeInventory::DeSelect() {
  // A tile that was not selected is left alone, so a lock on it stays.
  if (std::exchange(isSelected, false)) Refresh(Item());
}

void UiEquipmentItemView_MergeInventory::TryShowNotify() { notify->SetActive(Item()->CanMerge()); }
void UiEquipmentItemView_MergeInventory::HideNotify() { notify->SetActive(false); }
void UiEquipmentItemView_MergeInventory::ShowEquippedPanel() { equippedPanel->SetActive(Item()->IsEquipped()); }
void UiEquipmentItemView_MergeInventory::HideEquippedPanel() { equippedPanel->SetActive(false); }
void UiEquipmentItemView_MergeInventory::ShowAsSelected() { selectedPanel->SetActive(true); }
void UiEquipmentItemView_MergeInventory::ShowAsUnSelected() { selectedPanel->SetActive(false); }

void UiEquipmentItemView_MergeInventory::ShowAsUnLocked() {
  Button()->SetInteractable(true);
  lockedPanel->SetActive(false);
  // Asks the item again instead of restoring the old mark, so the mark follows what CanMerge says
  // now.
  TryShowNotify();
}

void UiEquipmentItemView_MergeInventory::ShowAsLocked() {
  Button()->SetInteractable(false);
  lockedPanel->SetActive(true);
  // A locked tile shows no merge mark, even if its item can merge.
  HideNotify();
}

}  // namespace Varrow

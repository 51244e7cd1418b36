/*
 * Fills the tiles that show merge materials and design cards: each Refresh takes the data and
 * writes it into the authored images and texts. The common material tile also remembers its
 * material and count, and the merge tile relies on that to redraw itself when it is deselected.
 * Selection is a flag apart from the look: Select and DeSelect change it, while the ShowAs methods
 * only switch panels and the button.
 */
#include "game/ui/items/material_views.h"

#include "engine/canvas/button.h"
#include "game/data/items/item_common_material_config.h"
#include "game/framework/localization/local_text.h"

namespace Varrow {

void UiEquipmentCommonMaterialViewSimple::Describe(Fields& fields) {
  fields("typeImage", typeImage).Required();
  fields("background", background).Required();
  fields("boxImage", boxImage).Required();
  fields("count", count).Required();
  fields("button", button).Required();
}

// The material must not be null, as it is read at once. A count of 3 shows as "x 3".
void UiEquipmentCommonMaterialViewSimple::Refresh(const Shared<ItemCommonMaterialConfig>& material, int units) {
  commonMaterial = material;
  itemCount = units;
  typeImage->SetSprite(material->Type()->Image());
  background->SetSprite(material->Class()->BackgroundImage());
  boxImage->SetSprite(material->BoxImage());
  count->SetText(Format("x {0}", units));
}

// Needs an earlier Refresh, which sets the material.
const Shared<ItemType>& UiEquipmentCommonMaterialViewSimple::Type() const { return commonMaterial->Type(); }

void UiEquipmentCommonMaterialViewSimple::SetVisibility(bool visible) {
  isVisible = visible;
  SetActive(visible);
}

void UiEquipmentCommonMaterialView_MergeInventory::Describe(Fields& fields) {
  UiEquipmentCommonMaterialViewSimple::Describe(fields);
  fields("lockedPanel", lockedPanel).Required();
  fields("selectedPanel", selectedPanel).Required();
}

void UiEquipmentCommonMaterialView_MergeInventory::Refresh(const Shared<ItemCommonMaterialConfig>& material,
                                                           int units) {
  UiEquipmentCommonMaterialViewSimple::Refresh(material, units);
  ShowAsUnLocked();
  ShowAsDeSelected();
}

void UiEquipmentCommonMaterialView_MergeInventory::Select() {
  // The exchange returns the old flag, so a second Select stops here and leaves a lock shown in
  // the meantime in place.
  if (std::exchange(isSelected, true)) return;
  ShowAsSelected();
  ShowAsUnLocked();
}

void UiEquipmentCommonMaterialView_MergeInventory::DeSelect() {
  // Clears the flag, then draws the stored material and count afresh, which also lifts a lock. A
  // tile that was not selected keeps its look, lock included.
  if (std::exchange(isSelected, false)) Refresh(CommonMaterial(), ItemCount());
}

void UiEquipmentCommonMaterialView_MergeInventory::ShowAsUnLocked() {
  Button()->SetInteractable(true);
  lockedPanel->SetActive(false);
}

void UiEquipmentCommonMaterialView_MergeInventory::ShowAsLocked() {
  Button()->SetInteractable(false);
  lockedPanel->SetActive(true);
}

void UiEquipmentCommonMaterialView_MergeInventory::ShowAsSelected() { selectedPanel->SetActive(true); }
void UiEquipmentCommonMaterialView_MergeInventory::ShowAsDeSelected() { selectedPanel->SetActive(false); }

void UiEquipmentCommonMaterialView_Required::Describe(Fields& fields) {
  fields("background", background).Required();
  fields("typeImage", typeImage).Required();
  fields("typeImageBig", typeImageBig).Required();
  fields("typeBackground", typeBackground).Required();
}

void UiEquipmentCommonMaterialView_Required::Refresh(const Shared<ItemClass>& itemClass, const Shared<ItemType>& type) {
  background->SetSprite(itemClass->BackgroundImage());
  typeBackground->SetSprite(itemClass->TypeBackgroundImage());
  typeImage->SetSprite(type->Image());
  typeImageBig->SetSprite(type->Image());
}

void UiEquipmentDesignView::Describe(Fields& fields) {
  fields("typeImage", typeImage).Required();
  fields("count", count).Required();
  fields("button", button).Required();
}

// Keeps neither argument, so a change in the number of cards needs another call.
void UiEquipmentDesignView::Refresh(const Shared<ItemType>& type, int cards) {
  typeImage->SetSprite(type->Image());
  count->SetText(Format("x {0}", cards));
}

}  // namespace Varrow

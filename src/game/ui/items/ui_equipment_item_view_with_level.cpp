/*
 * Adds the item's level to the simple tile, after the base has kept the item and filled in the
 * rest; level 7 reads "Lv. 7".
 */
#include "game/ui/items/ui_equipment_item_view_with_level.h"

#include "game/framework/localization/local_text.h"
#include "game/profile/inventory/item.h"

namespace Varrow {

void UiEquipmentItemViewWithLevel::Describe(Fields& fields) {
  UiEquipmentItemViewSimple::Describe(fields);
  fields("level", level).Required();
}

void UiEquipmentItemViewWithLevel::Refresh(const Shared<Varrow::Item>& shown) {
  UiEquipmentItemViewSimple::Refresh(shown);
  level->SetText(Format("Lv. {0}", shown->Level().value));
}

}  // namespace Varrow

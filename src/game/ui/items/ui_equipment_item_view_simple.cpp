/*
 * Fills an item's tile from the item's config: the picture comes from the config itself, the slot
 * icon from its type, and both backgrounds and the level text from its class.
 */
#include "game/ui/items/ui_equipment_item_view_simple.h"

#include "engine/canvas/image.h"
#include "game/framework/localization/local_text.h"
#include "game/profile/inventory/item.h"

namespace Varrow {

void UiEquipmentItemViewSimple::Describe(Fields& fields) {
  fields("itemImage", itemImage).Required();
  fields("background", background).Required();
  fields("typeImage", typeImage).Required();
  fields("typeBackground", typeBackground).Required();
  fields("classLevel", classLevel).Required();
}

// The item is kept before anything is drawn and must not be null, as its config is read at once.
void UiEquipmentItemViewSimple::Refresh(const Shared<Varrow::Item>& shown) {
  item = shown;
  const ItemConfig& config = *item->Config();
  itemImage->SetSprite(config.Image());
  typeImage->SetSprite(config.Type()->Image());
  background->SetSprite(config.Class()->BackgroundImage());
  typeBackground->SetSprite(config.Class()->TypeBackgroundImage());
  classLevel->SetText(config.Class()->LevelText());
}

void UiEquipmentItemViewSimple::SetVisibility(bool visible) {
  isVisible = visible;
  SetActive(visible);
}

}  // namespace Varrow

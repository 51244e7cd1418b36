/*
 * Fills the equipment card from one item. The config, class, slot and level are read first; then
 * come the texts, the stat's icon and value, the ability lines, and last the nested tile, which
 * gets the same item.
 */
#include "game/ui/items/ui_item_detail.h"

#include "engine/canvas/image.h"
#include "game/data/balance/item_lookups.h"
#include "game/data/factory.h"
#include "game/framework/localization/local_kit.h"
#include "game/framework/localization/local_text.h"
#include "game/profile/inventory/item.h"
#include "game/ui/items/ui_equipment_item_view_simple.h"
#include "game/ui/items/ui_item_level_up_ability_view.h"

using namespace Varrow;

void UiItemDetail::Describe(Fields& fields) {
  fields("className", className).Required();
  fields("itemName", itemName).Required();
  fields("baseValue", baseValue).Required();
  fields("level", level).Required();
  fields("description", description).Required();
  fields("uiItem", uiItem).Required();
  fields("classBackground", classBackground).Required();
  fields("baseAtkImage", baseAtkImage).Required();
  fields("baseHpImage", baseHpImage).Required();
  fields("goodAbilityPanel", goodAbilityPanel).Required();
  fields("betterAbilityPanel", betterAbilityPanel).Required();
  fields("excellentAbilityPanel", excellentAbilityPanel).Required();
  fields("epicAbilityPanel", epicAbilityPanel).Required();
  fields("legendaryAbilityPanel", legendaryAbilityPanel).Required();
}

// Builds an item for the id, so that a preview runs through the same code as an owned item. The
// nested tile keeps that item afterwards.
Ref<UiItemDetail> UiItemDetail::Setup(int itemId) { return Setup(MakeShared<Item>(itemId, 1)); }

Ref<UiItemDetail> UiItemDetail::Setup(const Shared<Item>& item) {
  namespace Balance = BalanceKit::BalanceUtils::Items;
  const ItemConfig& config = *item->Config();
  const ItemClassEnum itemClass = config.Class()->Enum();
  const ItemTypeEnum slot = config.Type()->Enum();
  const int itemLevel = item->Level().value;

  className->SetText(config.Class()->ViewName());
  itemName->SetText(Quorvel::Localization::LocalKit::Get(config.Name()));
  // The cap depends on both slot and class; level 5 under a cap of 10 reads "Level: 5/10".
  level->SetText(Format("Level: {0}/{1}", itemLevel, Balance::GetMaxLevel(slot, itemClass).value));

  // Both icons are set on each call, so at most one shows, and neither does for another value
  // type.
  baseAtkImage->SetActive(config.ValueType() == ItemValueType::Attack);
  baseHpImage->SetActive(config.ValueType() == ItemValueType::Health);
  baseValue->SetText(Format("+ {0}", Balance::GetLevelValue(itemLevel, itemClass, slot).value));

  // The variants share the item's name and differ in class; each line picks out the one in its own
  // class.
  const auto variants = Factory::Items().GetItemsByName(config.Name());
  for (const AbilityView& view :
       {goodAbilityPanel, betterAbilityPanel, excellentAbilityPanel, epicAbilityPanel, legendaryAbilityPanel}) {
    // The shown item goes along too, as its class decides whether the line looks locked.
    view->Refresh(variants, item);
  }

  classBackground->SetSprite(config.Class()->TitleBackgroundImage());
  description->SetText(config.Description());
  uiItem->Refresh(item);
  return this;
}

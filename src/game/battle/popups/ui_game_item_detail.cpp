/*
 * Fills one entry in the list of prizes, as a supply, coins or food. Each setup goes through Fill,
 * which sets the picture and texts and hides the parts that only supplies use; Show then reveals
 * the panel.
 */
#include "game/battle/popups/ui_game_item_detail.h"

#include "engine/canvas/image.h"
#include "engine/scene/scene.h"
#include "game/battle/popups/supply_look.h"
#include "game/data/factory.h"
#include "game/data/supplies/supply_info.h"
#include "game/framework/localization/local_text.h"
#include "game/framework/states/ui_show_hide.h"

namespace Varrow {

void UiGameItemDetail::Describe(Fields& fields) {
  fields("panel", panel).Required();
  fields("icon", icon).Required();
  fields("titleText", titleText).Required();
  fields("descriptionText", descriptionText).Required();
  fields("starsParent", starsParent).Required();
  fields("supplyPassivePanel", supplyPassivePanel).Required();
  fields("supplyActivePanel", supplyActivePanel).Required();
}

void UiGameItemDetail::Check(Problems& problems) const {
  SupplyLook::CheckStars(starsParent, problems.At("starsParent"));
}

void UiGameItemDetail::Setup(const SupplyDefinition& supply, int previewLevel) {
  // Held in a local so that the description, passed on as a string_view, stays alive while Fill
  // reads it.
  const Shared<SupplyUpgradeBase> upgrade = Factory::Supplies().GetUpgradeConfig(supply.id, previewLevel);
  // Fill must run first, because it switches off the stars and both kind panels; the lines below
  // turn on those that this supply needs.
  Fill(SupplyLook::Name(supply, previewLevel), upgrade->description, SupplyLook::Icon(supply, previewLevel));
  (supply.IsPassive() ? supplyPassivePanel : supplyActivePanel)->SetActive(true);
  starsParent->SetActive(true);
  SupplyLook::ShowStars(starsParent, previewLevel);
}

void UiGameItemDetail::SetupCoinItem(int coins, const Shared<Sprite>& sprite) {
  Fill("Coin Pack", Format("+ {0} Coin", coins), sprite);
}

void UiGameItemDetail::SetupHealItem(const Shared<Sprite>& sprite) { Fill("Pizza", "Heal item", sprite); }

void UiGameItemDetail::Fill(std::string_view title, std::string_view description, const Shared<Sprite>& sprite) {
  SetActive(true);
  icon->SetSprite(sprite);
  titleText->SetText(title);
  descriptionText->SetText(description);
  // Clears what an earlier supply may have left on, so a reused entry shows no stars beside coins
  // or food.
  for (const Ref<Node>& part : {supplyPassivePanel, supplyActivePanel, starsParent}) part->SetActive(false);
}

// Fill activates the entry but does not touch `panel`, so revealing it is a step of its own.
void UiGameItemDetail::Show() { panel->SetActive(true); }

}  // namespace Varrow

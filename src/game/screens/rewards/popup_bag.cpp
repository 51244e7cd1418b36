/*
 * Fills the bag popup with the player's keys, revive tokens and design cards. The rows are laid
 * out in advance, one for each kind; Setup writes the count into those the player owns and
 * destroys the others. Counts are read once, so a change in the profile while the bag is open does
 * not show.
 */
#include "game/screens/rewards/popup_bag.h"

#include "engine/canvas/button.h"
#include "game/data/helpers/numbers.h"
#include "game/framework/localization/local_text.h"
#include "game/profile/profile.h"

void UiBagItem::Describe(Fields& fields) { fields("contentText", contentText).Required(); }

// The label's own text is the pattern, and the content is put into it.
void UiBagItem::Setup(std::string_view content) { contentText->SetFormatedText(content); }

void Popup_Bag::Describe(Fields& fields) {
  fields("closeButton", closeButton).Required();
  fields("emptyPanel", emptyPanel).Required();
  fields("silverKeyItem", silverKeyItem).Required();
  fields("goldKeyItem", goldKeyItem).Required();
  fields("reviveTokenItem", reviveTokenItem).Required();
  fields("designCardWeaponItem", designCardWeaponItem).Required();
  fields("designCardArmorItem", designCardArmorItem).Required();
  fields("designCardNecklaceItem", designCardNecklaceItem).Required();
  fields("designCardBeltItem", designCardBeltItem).Required();
  fields("designCardGlovesItem", designCardGlovesItem).Required();
  fields("designCardShoesItem", designCardShoesItem).Required();
}

// Call it once for each opened popup, since the rows without content lose their nodes for good.
void Popup_Bag::Setup() {
  using enum Varrow::ItemTypeEnum;
  closeButton->onClick.Subscribe(this, [this] { Back(); });

  const Varrow::InventoryProfileModel& inventory = Profile::Inventory();
  // Pairs each row with its count, so a new kind of item needs a field, a line in Describe and a
  // line here.
  const std::pair<Ref<UiBagItem>, IntResult> rows[]{
      {silverKeyItem, Profile::SilverKey()},
      {goldKeyItem, Profile::GoldKey()},
      {reviveTokenItem, Profile::ReviveToken()},
      {designCardWeaponItem, inventory.GetDesigns(Weapon)},
      {designCardArmorItem, inventory.GetDesigns(Armor)},
      {designCardNecklaceItem, inventory.GetDesigns(Necklace)},
      {designCardBeltItem, inventory.GetDesigns(Belt)},
      {designCardGlovesItem, inventory.GetDesigns(Gloves)},
      {designCardShoesItem, inventory.GetDesigns(Shoes)},
  };
  // Stays true only if no row has a positive count.
  bool isEmpty = true;
  for (const auto& [row, count] : rows) {
    if (count.value > 0) {
      // The count is shortened for display; the comparison above uses the full number.
      row->Setup(ExtensionMethods::ToKMB(count.value));
      isEmpty = false;
    } else {
      // Removes the whole row object and not just its text. A player with two silver keys and
      // nothing else keeps one row, and the other eight go.
      row->GetNode()->Destroy();
    }
  }
  // Set in both cases, so the panel's state in the scene does not matter.
  emptyPanel->SetActive(isEmpty);
}

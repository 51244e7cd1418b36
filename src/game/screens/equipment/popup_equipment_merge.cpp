/*
 * Lets the player choose an item as input, add the pieces its merge rule asks for, and merge them
 * into the item's next class, or run all automatic merges at once. A tap on a list view goes to
 * the slot panel, which holds the choice; the slot panel reports to the popup, and the popup tells
 * the inventory panel how the list must look. List views are built over several frames, so each
 * new one reads the list's current mode to match the rest. A merge reads the chosen views, empties
 * the choice and then rebuilds both panels.
 */
#include "game/screens/equipment/popup_equipment_merge.h"

#include <algorithm>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/color.h"
#include "engine/core/format.h"
#include "game/data/balance/item_lookups.h"
#include "game/data/factory.h"
#include "game/data/supplies/ability.h"
#include "game/framework/localization/local_kit.h"
#include "game/framework/localization/local_text.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/inventory/inventory_markers.h"
#include "game/meta/inventory/inventory_sorts.h"
#include "game/profile/profile.h"
#include "game/screens/equipment/item_popups.h"
#include "game/screens/equipment/popup_merge_results.h"
#include "game/screens/tutorial/ui_tutorial_panel.h"
#include "game/ui/items/material_views.h"
#include "game/ui/items/tappable_item_views.h"

namespace Varrow {
namespace {

namespace Balance = BalanceKit::BalanceUtils::Items;
using ItemView = UiEquipmentMergeInventoryPanel::ItemView;
using MaterialView = UiEquipmentMergeInventoryPanel::MaterialView;

constexpr size_t kViewsAtOnce = 30;  // a screenful and more
// With 45 items, Fill makes 30 views, waits a frame, makes 10, waits again and makes the last 5,
// followed by all the materials.
constexpr size_t kViewsPerFrame = 10;

std::string FloatText(float value) { return Format("{0}", value); }

// The definition of the item's name in that class, if there is one.
Shared<ItemConfig> VariantOf(const ItemConfig& config, const Shared<ItemClass>& itemClass) {
  for (const Shared<ItemConfig>& variant : Factory::Items().GetItemsByName(config.Name())) {
    if (variant->Class() == itemClass) return variant;
  }
  return nullptr;
}

// Hides both views before it shows one, so an empty element leaves the tile bare and a change from
// an item to a material leaves no old view behind. The previews are separate views and are not
// touched here.
void ShowPiece(const UiEquipmentMergeSlotPanel::Element& element, const Ref<UiEquipmentItemView_MergeSlot>& itemSlot,
               const Ref<UiEquipmentCommonMaterialViewSimple>& materialSlot) {
  itemSlot->SetActive(false);
  materialSlot->SetActive(false);
  if (element.item) {
    itemSlot->SetActive(true);
    itemSlot->Refresh(element.item->Item());
  } else if (element.material) {
    materialSlot->SetActive(true);
    materialSlot->Refresh(element.material->CommonMaterial(), 1);
  }
}

}  // namespace

// The filter buttons.

void UiEquipmentMergeFilterButton::Describe(Fields& fields) {
  fields("button", button).Required();
  fields("image", image).Required();
  fields("normalColor", normalColor);
  fields("selectedColor", selectedColor);
  // Not Required, because the button for all slots has no type; Setup and Refresh both test for
  // that.
  fields("itemType", itemType);
}

void UiEquipmentMergeFilterButton::Setup(std::function<void()> action) {
  button->onClick.Subscribe(this, std::move(action));
  // A button without a type keeps the sprite it already has.
  if (itemType) image->SetSprite(itemType->Image());
}

void UiEquipmentMergeFilterButton::Refresh(const Shared<ItemType>& filter) {
  // A button with a type is selected when the filter is that type; the one without a type is
  // selected when there is no filter.
  const bool selected = itemType ? filter == itemType : !filter;
  // The colour goes to the Image that is found through the button, while the member image carries
  // the picture of the type. If the button has no Image, nothing is coloured.
  if (const Ref<Image> face = button->Get<Image>()) face->SetColor(selected ? selectedColor : normalColor);
}

// The slot panel.

bool UiEquipmentMergeSlotPanel::Element::Holds(const Component* view) const {
  // The test for null matters: an empty slot holds null in both fields, so without it a null view
  // would count as held by every empty slot.
  return view && (item.Get() == view || material.Get() == view);
}

void UiEquipmentMergeSlotPanel::Describe(Fields& fields) {
  fields("uiInputItem", uiInputItem).Required();
  fields("singleRequiredPanel", singleRequiredPanel).Required();
  fields("singleRequiredUiItem", singleRequiredUiItem).Required();
  fields("singleRequiredUiCommonMaterial", singleRequiredUiCommonMaterial).Required();
  fields("dualRequiredPanel", dualRequiredPanel).Required();
  fields("dualRequiredUiItem1", dualRequiredUiItem1).Required();
  fields("dualRequiredUiItem2", dualRequiredUiItem2).Required();
  fields("dualRequiredUiCommonMaterial1", dualRequiredUiCommonMaterial1).Required();
  fields("dualRequiredUiCommonMaterial2", dualRequiredUiCommonMaterial2).Required();
  fields("singleRequiredUiItemPreview", singleRequiredUiItemPreview).Required();
  fields("dualRequiredUiItem1Preview", dualRequiredUiItem1Preview).Required();
  fields("dualRequiredUiItem2Preview", dualRequiredUiItem2Preview).Required();
  fields("singleRequiredUiCommonMaterialPreview", singleRequiredUiCommonMaterialPreview).Required();
  fields("dualRequiredUiCommonMaterial1Preview", dualRequiredUiCommonMaterial1Preview).Required();
  fields("dualRequiredUiCommonMaterial2Preview", dualRequiredUiCommonMaterial2Preview).Required();
  fields("informationPanel", informationPanel).Required();
  fields("output", output).Required();
  fields("outputPanel", outputPanel).Required();
  fields("itemName", itemName).Required();
  fields("oldMaxLevel", oldMaxLevel).Required();
  fields("newMaxLevel", newMaxLevel).Required();
  fields("atkPanel", atkPanel).Required();
  fields("oldAtk", oldAtk).Required();
  fields("newAtk", newAtk).Required();
  fields("hpPanel", hpPanel).Required();
  fields("oldHp", oldHp).Required();
  fields("newHp", newHp).Required();
  fields("unlockSkill", unlockSkill).Required();
  fields("requiredDescription", requiredDescription).Required();
}

// Makes each tile in the slots a way to give back what it shows. The tiles are not the list views
// themselves, so each handler looks up the list view behind its tile and passes that to DeSelect.
void UiEquipmentMergeSlotPanel::Setup(Ref<Popup_Equipment_Merge> popup, Ref<UiEquipmentMergeInventoryPanel> inventory) {
  owner = popup;
  inventoryPanel = inventory;
  uiInputItem->Button()->onClick.Subscribe(this, [this] {
    if (selectedInputUiItem) DeSelect(selectedInputUiItem);
  });
  // Takes a pointer to member, so that one handler serves all three slots and reads what the slot
  // holds at the time of the tap, not at setup.
  const auto deselect = [this](Element UiEquipmentMergeSlotPanel::*slot) {
    return [this, slot] {
      // Must be a copy. DeSelect takes its view by reference and empties the slot on the way, so a
      // reference into the slot would turn null before DeSelect has finished with the view.
      const Element chosen = this->*slot;
      if (chosen.item) DeSelect(chosen.item);
      if (chosen.material) DeSelect(chosen.material);
    };
  };
  singleRequiredUiItem->Button()->onClick.Subscribe(
      this, deselect(&UiEquipmentMergeSlotPanel::selectedSingleRequiredUiElement));
  singleRequiredUiCommonMaterial->Button()->onClick.Subscribe(
      this, deselect(&UiEquipmentMergeSlotPanel::selectedSingleRequiredUiElement));
  dualRequiredUiItem1->Button()->onClick.Subscribe(
      this, deselect(&UiEquipmentMergeSlotPanel::selectedDualRequiredUi1Element));
  dualRequiredUiCommonMaterial1->Button()->onClick.Subscribe(
      this, deselect(&UiEquipmentMergeSlotPanel::selectedDualRequiredUi1Element));
  dualRequiredUiItem2->Button()->onClick.Subscribe(
      this, deselect(&UiEquipmentMergeSlotPanel::selectedDualRequiredUi2Element));
  dualRequiredUiCommonMaterial2->Button()->onClick.Subscribe(
      this, deselect(&UiEquipmentMergeSlotPanel::selectedDualRequiredUi2Element));
  output->Button()->onClick.Subscribe(this, [this] {
    if (outputPreview) Quorvel::GameManager::OpenPopup<Popup_ItemInformation>()->Setup(outputPreview);
  });
}

// Until an item is chosen, one empty tile stands for the pieces between the plus and the arrow.
void UiEquipmentMergeSlotPanel::Refresh() {
  // Hidden without a look at selectedInputUiItem, so this method expects that no input is chosen.
  // The calls here keep to that: they come at setup, after a merge has emptied the choice, or
  // after the input was given back.
  uiInputItem->SetActive(false);
  singleRequiredPanel->SetActive(true);
  dualRequiredPanel->SetActive(false);
  for (const Ref<Component> view : std::initializer_list<Ref<Component>>{
           singleRequiredUiItem, singleRequiredUiCommonMaterial, dualRequiredUiItem1, dualRequiredUiItem2,
           dualRequiredUiCommonMaterial1, dualRequiredUiCommonMaterial2, singleRequiredUiItemPreview,
           singleRequiredUiCommonMaterialPreview}) {
    view->SetActive(false);
  }
  RefreshSingleRequirements();
  RefreshDualRequirements();
  HideMergeInformation();
}

// Null in two cases: no input is chosen, or the input's class has no merge rule, which means that
// it cannot go any higher by merging.
Shared<ItemMergeRule> UiEquipmentMergeSlotPanel::InputMergeRule() const {
  if (!selectedInputUiItem) return nullptr;
  return Factory::Items().GetMergeRule(selectedInputUiItem->Item()->Config()->Class());
}

// A rule fills either the single slot or the two dual ones, never both, so MergeIsReady can join
// the two tests with a plain "or" and need not look up the rule.
bool UiEquipmentMergeSlotPanel::InputSingleIsReady() const {
  return selectedInputUiItem && static_cast<bool>(selectedSingleRequiredUiElement);
}

bool UiEquipmentMergeSlotPanel::InputDualIsReady() const {
  return selectedInputUiItem && selectedDualRequiredUi1Element && selectedDualRequiredUi2Element;
}

// The first view chosen becomes the input and later ones become pieces. Once the merge is ready,
// further taps are refused until something is given back, so no slot is filled twice.
void UiEquipmentMergeSlotPanel::Select(const ItemView& view) {
  if (view->IsSelected() || MergeIsReady()) return;
  if (selectedInputUiItem && !InputMergeRule()) return;
  view->Select();
  if (!selectedInputUiItem) {
    selectedInputUiItem = view;
    // The rule is used without a null check, because RefreshItemsAndCommonMaterials lists only
    // items whose class has a rule. If other items were ever listed, this line would need a check
    // of its own.
    ShowMergeInformation(*InputMergeRule());
    RefreshInput();
    owner->ApplyInputSelectedNotReadyView(view);
  } else {
    SetRequiredElement({.item = view});
    // With a rule for two pieces, the first piece leaves the merge unready and the list as it is,
    // so that the second can be picked; only the last piece locks the list.
    if (MergeIsReady()) owner->ApplyInputSelectedReadyView();
  }
  owner->RefreshMergeButton();
}

void UiEquipmentMergeSlotPanel::Select(const MaterialView& view) {
  // A material can only be a piece, never the input, so a tap on one does nothing until an item
  // has been chosen.
  if (!selectedInputUiItem || MergeIsReady() || view->IsSelected()) return;
  view->Select();
  SetRequiredElement({.material = view});
  if (MergeIsReady()) owner->ApplyInputSelectedReadyView();
  owner->RefreshMergeButton();
}

// Takes the slot by reference and empties it first, so that the tiles and the list are redrawn
// from the new state. It does not clear the chosen mark on the list view; the callers do that. The
// input must still be set, because the list is offered again according to its type.
void UiEquipmentMergeSlotPanel::DeselectElement(Element& slot) {
  slot = {};
  RefreshSingleRequirements();
  RefreshDualRequirements();
  owner->ApplyInputSelectedNotReadyView(selectedInputUiItem);
}

void UiEquipmentMergeSlotPanel::DeSelect(const MaterialView& view) {
  if (!view->IsSelected()) return;
  for (Element* slot :
       {&selectedSingleRequiredUiElement, &selectedDualRequiredUi1Element, &selectedDualRequiredUi2Element}) {
    if (slot->Holds(view.Get())) {
      DeselectElement(*slot);
      break;
    }
  }
  // Comes after the slot is emptied, so the view is still marked as chosen while the list is
  // redone, and Offer passes over it.
  view->DeSelect();
  owner->RefreshMergeButton();
}

void UiEquipmentMergeSlotPanel::DeSelect(const ItemView& view) {
  if (!view->IsSelected()) return;
  // The mark is cleared before the list is redone, so Offer treats this view as free and opens it
  // again if it still fits the rule.
  view->DeSelect();
  if (view == selectedInputUiItem) {
    // The pieces go while the input is still set. With the input already null, the inventory panel
    // would return early from each ApplyInputSelectedNotReadyView call.
    DeselectAllRequirements();
    // When the tap came from the input tile, the parameter view is a reference to this very member
    // and is null from here on. Nothing below may use it.
    selectedInputUiItem = nullptr;
    RefreshInput();
    // Must follow DeselectAllRequirements, which hides the merge-all button for each piece that it
    // gives back; this call shows the button again and opens the whole list.
    owner->ApplyInputDeSelectedView();
    Refresh();
  } else {
    for (Element* slot :
         {&selectedSingleRequiredUiElement, &selectedDualRequiredUi1Element, &selectedDualRequiredUi2Element}) {
      if (slot->Holds(view.Get())) {
        DeselectElement(*slot);
        break;
      }
    }
  }
  owner->RefreshMergeButton();
}

void UiEquipmentMergeSlotPanel::DeselectAllRequirements() {
  for (Element* slot :
       {&selectedSingleRequiredUiElement, &selectedDualRequiredUi1Element, &selectedDualRequiredUi2Element}) {
    // A copy, since DeselectElement empties the slot and the list view is still needed afterwards
    // to clear its mark.
    const Element chosen = *slot;
    if (!chosen) continue;
    DeselectElement(*slot);
    if (chosen.item) chosen.item->DeSelect();
    if (chosen.material) chosen.material->DeSelect();
  }
}

// Drops the references only; the list views keep their chosen marks. That suits Merge, after which
// the popup's Refresh destroys those views. To give pieces back to a living list, use
// DeselectAllRequirements.
void UiEquipmentMergeSlotPanel::CleanAllSelections() {
  selectedInputUiItem = nullptr;
  selectedSingleRequiredUiElement = {};
  selectedDualRequiredUi1Element = {};
  selectedDualRequiredUi2Element = {};
  outputPreview = nullptr;
}

// Without an input any item qualifies, as it would become the input. With one, the item must share
// the input's type and have the class the rule requires, and also share its name when the rule
// says SameItemName. The input itself would not be ruled out here; Offer and Select skip it
// because it is already selected.
bool UiEquipmentMergeSlotPanel::CanBeSelectedAsRequired(const Shared<Item>& item) const {
  if (!item) return false;
  if (!selectedInputUiItem) return true;
  const Shared<ItemMergeRule> rule = InputMergeRule();
  if (!rule) return false;
  const ItemConfig& input = *selectedInputUiItem->Item()->Config();
  return item->Config()->Type() == input.Type() && item->Config()->Class() == rule->RequiredClasses().at(0) &&
         (!rule->SameItemName() || item->Config()->Name() == input.Name());
}

// Type and class must match as for items, but there is no test of the name, so a material also
// fits a rule that asks for the same item name.
bool UiEquipmentMergeSlotPanel::CanBeSelectedAsRequired(const Shared<ItemCommonMaterialConfig>& material) const {
  if (!material || !selectedInputUiItem) return false;
  const Shared<ItemMergeRule> rule = InputMergeRule();
  return rule && material->Type() == selectedInputUiItem->Item()->Config()->Type() &&
         material->Class() == rule->RequiredClasses().at(0);
}

// Puts the element in the first free slot of the kind the rule uses and leaves a filled slot
// alone. For a rule with two pieces, the first tap fills slot 1 and the second fills slot 2; if
// slot 1 is then given back, the next tap fills slot 1 again and slot 2 stays.
void UiEquipmentMergeSlotPanel::SetRequiredElement(Element element) {
  const Shared<ItemMergeRule> rule = InputMergeRule();
  if (!rule) return;
  if (rule->IsSingleRequired()) {
    if (!selectedSingleRequiredUiElement) selectedSingleRequiredUiElement = element;
    RefreshSingleRequirements();
  } else {
    if (!selectedDualRequiredUi1Element) {
      selectedDualRequiredUi1Element = element;
    } else if (!selectedDualRequiredUi2Element) {
      selectedDualRequiredUi2Element = element;
    }
    RefreshDualRequirements();
  }
}

void UiEquipmentMergeSlotPanel::RefreshInput() {
  uiInputItem->SetActive(static_cast<bool>(selectedInputUiItem));
  if (selectedInputUiItem) uiInputItem->Refresh(selectedInputUiItem->Item());
}

void UiEquipmentMergeSlotPanel::RefreshSingleRequirements() {
  ShowPiece(selectedSingleRequiredUiElement, singleRequiredUiItem, singleRequiredUiCommonMaterial);
}

void UiEquipmentMergeSlotPanel::RefreshDualRequirements() {
  ShowPiece(selectedDualRequiredUi1Element, dualRequiredUiItem1, dualRequiredUiCommonMaterial1);
  ShowPiece(selectedDualRequiredUi2Element, dualRequiredUiItem2, dualRequiredUiCommonMaterial2);
}

void UiEquipmentMergeSlotPanel::HideMergeInformation() {
  for (const Ref<Node>& part : {informationPanel, outputPanel, atkPanel, hpPanel}) part->SetActive(false);
  for (const auto& label :
       {itemName, oldMaxLevel, newMaxLevel, oldAtk, newAtk, oldHp, newHp, unlockSkill, requiredDescription}) {
    label->SetActive(false);
  }
}

// Needs a chosen input. It turns every part on first and then switches off what does not apply, so
// it can run again for another input without a call to HideMergeInformation in between.
void UiEquipmentMergeSlotPanel::ShowMergeInformation(const ItemMergeRule& rule) {
  for (const Ref<Node>& part : {informationPanel, outputPanel, atkPanel, hpPanel}) part->SetActive(true);
  for (const auto& label :
       {itemName, oldMaxLevel, newMaxLevel, oldAtk, newAtk, oldHp, newHp, unlockSkill, requiredDescription}) {
    label->SetActive(true);
  }
  const Shared<Item>& input = selectedInputUiItem->Item();
  const ItemConfig& config = *input->Config();

  // The definition after the input's in the name's list: the next class.
  const auto variants = Factory::Items().GetItemsByName(config.Name());
  // Relies on GetItemsByName listing the definitions from the lowest class to the highest. If the
  // classes listed are A, B and C and the input is of class B, own points at B and own + 1 at C;
  // for an input of class C there is nothing after it, and the exception below is thrown.
  const auto own =
      std::ranges::find_if(variants, [&](const auto& variant) { return variant->Class() == config.Class(); });
  if (own == variants.end() || own + 1 == variants.end()) {
    throw std::out_of_range(config.Name() + " has no definition above the class " + config.Class()->Name());
  }
  // Made for display only, at the input's level, so that the old and new values shown differ by
  // class and not by level.
  outputPreview = MakeShared<Item>((*(own + 1))->Id(), input->Level().value);
  const ItemConfig& next = *outputPreview->Config();

  itemName->SetText(Quorvel::Localization::LocalKit::Get(next.Name()));
  oldMaxLevel->SetText(std::to_string(Balance::GetMaxLevel(config.Type()->Enum(), config.Class()->Enum()).value));
  newMaxLevel->SetText(std::to_string(Balance::GetMaxLevel(next.Type()->Enum(), next.Class()->Enum()).value));

  // Both pairs go off again before one is picked, since an item has a single value, either attack
  // or HP.
  for (const Ref<Node>& part : {atkPanel, hpPanel}) part->SetActive(false);
  for (const auto& label : {oldAtk, newAtk, oldHp, newHp}) label->SetActive(false);
  // Every value type other than Attack is shown in the HP panel.
  const bool attack = config.ValueType() == ItemValueType::Attack;
  (attack ? atkPanel : hpPanel)->SetActive(true);
  const auto& oldLabel = attack ? oldAtk : oldHp;
  const auto& newLabel = attack ? newAtk : newHp;
  oldLabel->SetActive(true);
  newLabel->SetActive(true);
  oldLabel->SetText(FloatText(input->Value().value));
  newLabel->SetText(FloatText(outputPreview->Value().value));

  unlockSkill->SetText(next.AbilityDescriptions());
  output->Refresh(outputPreview);

  // A class's colour is made for tiles; on the paper its name takes it part of the way to ink, so that the pale ones,
  // grey, green and gold, stay readable.
  constexpr Color kInk = Color::FromBytes(0x23, 0x20, 0x3a);
  const Shared<ItemClass>& required = rule.RequiredClasses().at(0);
  // The weights add up to 1, so the result stays between the two colours. A pure white class would
  // come out at about 156, 155, 166 of 255, dark enough to read.
  const Color onPaper = required->Color() * 0.55f + kInk * 0.45f;
  // The arguments are the number of pieces, the class name, its colour as hex without the leading
  // character, and the item name, which is given only when the rule insists on it.
  requiredDescription->SetFormatedText(
      static_cast<int>(rule.RequiredClasses().size()), required->ViewName(), onPaper.ToHex().substr(1),
      rule.SameItemName() ? Quorvel::Localization::LocalKit::Get(next.Name()) : std::string());

  // An earlier input may have left previews on, and showPreview only ever turns them on, so all
  // six are hidden first.
  for (const Ref<Component> preview : std::initializer_list<Ref<Component>>{
           singleRequiredUiItemPreview, dualRequiredUiItem1Preview, dualRequiredUiItem2Preview,
           singleRequiredUiCommonMaterialPreview, dualRequiredUiCommonMaterial1Preview,
           dualRequiredUiCommonMaterial2Preview}) {
    preview->SetActive(false);
  }
  const auto showPreview = [&](const Shared<ItemClass>& itemClass, const Ref<UiEquipmentItemViewSimple>& itemPreview,
                               const Ref<UiEquipmentCommonMaterialView_Required>& materialPreview) {
    // A rule that takes any item of the class shows a general tile for class and type. A rule that
    // wants the same item shows that item in the required class, at level 1; if it has no
    // definition in that class, neither preview appears.
    if (!rule.SameItemName()) {
      materialPreview->SetActive(true);
      materialPreview->Refresh(itemClass, config.Type());
    } else if (const Shared<ItemConfig> piece = VariantOf(config, itemClass)) {
      itemPreview->SetActive(true);
      itemPreview->Refresh(MakeShared<Item>(piece->Id(), 1));
    }
  };
  const bool single = rule.IsSingleRequired();
  singleRequiredPanel->SetActive(single);
  dualRequiredPanel->SetActive(!single);
  if (single) {
    showPreview(required, singleRequiredUiItemPreview, singleRequiredUiCommonMaterialPreview);
  } else {
    showPreview(required, dualRequiredUiItem1Preview, dualRequiredUiCommonMaterial1Preview);
    showPreview(rule.RequiredClasses().at(1), dualRequiredUiItem2Preview, dualRequiredUiCommonMaterial2Preview);
  }
}

// Collects the pieces from the slots the rule uses, merges, and empties the choice. The result
// lists the input first: input and piece for a single rule, input, piece 1 and piece 2 for a dual
// one.
std::pair<Shared<Item>, std::vector<InventoryLogic::MergePiece>> UiEquipmentMergeSlotPanel::Merge() {
  if (!MergeIsReady()) return {};
  const Shared<ItemMergeRule> rule = InputMergeRule();
  std::vector<InventoryLogic::MergePiece> pieces;
  const auto add = [&](const Element& element) {
    if (element.item) pieces.emplace_back(element.item->Item());
    if (element.material) pieces.emplace_back(element.material->CommonMaterial());
  };
  if (rule->IsSingleRequired()) {
    add(selectedSingleRequiredUiElement);
  } else {
    add(selectedDualRequiredUi1Element);
    add(selectedDualRequiredUi2Element);
  }
  // Held in its own Shared, because CleanAllSelections drops the view through which the item was
  // reached, and the returned list still needs it.
  const Shared<Item> input = selectedInputUiItem->Item();
  const Shared<Item> merged = InventoryLogic::Merge(input, pieces, *rule, Profile::Inventory());
  // Added only after the merge, which takes the input as a separate argument and must not get it
  // as a piece as well.
  pieces.insert(pieces.begin(), input);
  CleanAllSelections();
  return {merged, std::move(pieces)};
}

// The inventory panel.

void UiEquipmentMergeInventoryPanel::Describe(Fields& fields) {
  fields("uiContainer", uiContainer).Required();
  fields("uiContainerScrollRect", uiContainerScrollRect).Required();
  fields("uiItemSample", uiItemSample).Required();
  fields("uiCommonMaterialSample", uiCommonMaterialSample).Required();
  fields("filterPanel", filterPanel).Required();
  fields("filterPanelButton", filterPanelButton).Required();
  fields("filterAllButton", filterAllButton).Required();
  // Not Required: with an empty list the loops over it do nothing and only the button for all
  // slots is left.
  fields("typeFilterButtons", typeFilterButtons);
}

void UiEquipmentMergeInventoryPanel::Setup(Ref<Popup_Equipment_Merge> popup, Ref<UiEquipmentMergeSlotPanel> slots) {
  owner = popup;
  slotPanel = slots;
  filterPanel->SetActive(false);
  filterPanelButton->onClick.Subscribe(this, [this] { filterPanel->SetActive(!filterPanel->ActiveSelf()); });
  for (const Ref<UiEquipmentMergeFilterButton>& button : typeFilterButtons) {
    // The type is copied into the handler, so the handler does not need the button again.
    button->Setup([this, type = button->Type()] {
      SetFilter(type);
      RefreshFilterAndSort();
    });
  }
  filterAllButton->Setup([this] {
    SetFilter(nullptr);
    RefreshFilterAndSort();
  });
  SetFilter(nullptr);
  // The samples are moved out to this panel's own node because RefreshItemsAndCommonMaterials
  // destroys all children of uiContainer. This has to happen before the first Refresh, or there
  // might be nothing left to clone.
  for (const Ref<Node>& sample : {Ref<Node>(uiItemSample->GetNode()), Ref<Node>(uiCommonMaterialSample->GetNode())}) {
    sample->SetActive(false);
    sample->SetParent(GetNode());
  }
}

// The order matters. Views that Fill makes straight away still follow the old mode and filter;
// clearing the filter and going back to no input afterwards puts them right, and views that come
// in later frames read the new state by themselves.
void UiEquipmentMergeInventoryPanel::Refresh() {
  RefreshItemsAndCommonMaterials();
  SetFilter(nullptr);
  ApplyInputDeSelectView();
}

void UiEquipmentMergeInventoryPanel::RefreshItemsAndCommonMaterials() {
  // A fill that is still waiting for its next frame would otherwise go on and add views of the old
  // item list to the new one.
  filling.Stop();
  // Loops over a copy, because destroying a child changes the container's own list of children.
  for (Node* child : std::vector(uiContainer->Children())) child->DestroyImmediately();
  uiCommonMaterials.clear();
  uiItems.clear();
  std::vector<Shared<Item>> items;
  for (const Shared<Item>& item : Profile::Inventory().Items()) {
    // Items whose class has no merge rule are left out. Select depends on this when it uses the
    // input's rule without a check.
    if (Factory::Items().GetMergeRule(item->Config()->Class())) items.push_back(item);
  }
  // In the order in which the list sorts them, so that the views that come later belong at its end.
  InventoryLogic::UiUtils::SortItemsByCanMerge(items);
  filling = Run(Fill(std::move(items)));
}

// The items are taken by value so that they live in the routine itself. A reference would dangle
// after the first co_await, when the caller has already returned.
Routine UiEquipmentMergeInventoryPanel::Fill(std::vector<Shared<Item>> items) {
  size_t made = 0;
  for (const Shared<Item>& item : items) {
    // The wait comes before the view is made: at made = 30, 40, 50 and so on. With 30 items or
    // fewer there is no wait at all.
    if (made >= kViewsAtOnce && (made - kViewsAtOnce) % kViewsPerFrame == 0) co_await NextFrame();
    ShowAsTheListIs(AddItemView(item));
    ++made;
  }
  // All materials are made in one go after the last item, so uiCommonMaterials stays empty while
  // item views are still coming.
  AddMaterialViews();
  for (const MaterialView& view : uiCommonMaterials) ShowAsTheListIs(view);
}

UiEquipmentMergeInventoryPanel::ItemView UiEquipmentMergeInventoryPanel::AddItemView(const Shared<Item>& item) {
  const ItemView view = Clone(uiItemSample, uiContainer);
  view->Refresh(item);
  // Invisible until ShowAsTheListIs decides how it should look, so a new view does not appear in
  // the wrong state.
  view->SetVisibility(false);
  Toggles(view);
  uiItems.push_back(view);
  return view;
}

void UiEquipmentMergeInventoryPanel::AddMaterialViews() {
  for (const Shared<ItemCommonMaterialConfig>& material : Profile::Inventory().CommonMaterials()) {
    const MaterialView view = Clone(uiCommonMaterialSample, uiContainer);
    view->Refresh(material, 1);
    view->SetVisibility(false);
    Toggles(view);
    uiCommonMaterials.push_back(view);
  }
}

// A view that comes while the list fills takes the look that the list gave the others.
void UiEquipmentMergeInventoryPanel::ShowAsTheListIs(const ItemView& view) {
  switch (mode) {
    case Mode::NoInput:
      view->SetVisibility(!filterState || view->Item()->Config()->Type() == filterState);
      view->ShowAsUnLocked();
      break;
    case Mode::InputNotReady:
      Offer(view, inputType, view->Item());
      KeepTheInputFirst();
      break;
    case Mode::InputReady:
      // The pieces are complete, so a view that arrives now can be seen if it is of the input's
      // type but is locked like the others.
      view->SetVisibility(view->Item()->Config()->Type() == inputType);
      view->ShowAsLocked();
      break;
  }
}

// A view that is offered moves to the top, but the chosen input stays above them all.
void UiEquipmentMergeInventoryPanel::KeepTheInputFirst() {
  if (const ItemView& input = slotPanel->SelectedInput()) input->GetNode()->SetSiblingIndex(0);
}

void UiEquipmentMergeInventoryPanel::ShowAsTheListIs(const MaterialView& view) {
  switch (mode) {
    case Mode::NoInput:
      view->SetVisibility(!filterState || view->Type() == filterState);
      // Locked even though it is visible, since a material cannot be chosen before there is an
      // input.
      view->ShowAsLocked();
      break;
    case Mode::InputNotReady:
      Offer(view, inputType, view->CommonMaterial());
      KeepTheInputFirst();
      break;
    case Mode::InputReady:
      view->SetVisibility(view->Type() == inputType);
      view->ShowAsLocked();
      break;
  }
}

// A tap on a listed view chooses it, or gives it back.
template <class View>
void UiEquipmentMergeInventoryPanel::Toggles(const Ref<View>& view) {
  // The handler holds its own copy of the view and asks for its state at each tap. The choice
  // itself is kept in the slot panel, which may refuse a Select.
  view->Button()->onClick.Subscribe(this, [this, view] {
    if (view->IsSelected()) {
      slotPanel->DeSelect(view);
    } else {
      slotPanel->Select(view);
    }
  });
}

// These two overloads let the one Offer template read the type of either kind of view.
static const Shared<ItemType>& TypeOf(const UiEquipmentCommonMaterialView_MergeInventory& view) { return view.Type(); }
static const Shared<ItemType>& TypeOf(const UiEquipmentItemView_MergeInventory& view) {
  return view.Item()->Config()->Type();
}

// Hidden when of another slot; else, unless chosen already, open and moved up when it may be chosen, locked if not.
template <class View, class Payload>
void UiEquipmentMergeInventoryPanel::Offer(const Ref<View>& view, const Shared<ItemType>& type,
                                           const Payload& payload) {
  if (TypeOf(*view) != type) {
    view->SetVisibility(false);
  } else if (!view->IsSelected()) {
    view->SetVisibility(true);
    if (slotPanel->CanBeSelectedAsRequired(payload)) {
      view->ShowAsUnLocked();
      view->GetNode()->SetSiblingIndex(0);
    } else {
      view->ShowAsLocked();
    }
  }
}

// Stores the filter and colours the buttons, but leaves the list as it is; call
// RefreshFilterAndSort to apply it. Refresh makes use of this split to reset the filter before the
// list is laid out.
void UiEquipmentMergeInventoryPanel::SetFilter(const Shared<ItemType>& filter) {
  filterState = filter;
  for (const Ref<UiEquipmentMergeFilterButton>& button : typeFilterButtons) button->Refresh(filter);
  filterAllButton->Refresh(filter);
}

// Sets visibility by the filter alone and knows nothing of a chosen input, so it belongs to the
// state without one. The filter controls are switched off while an input is chosen.
void UiEquipmentMergeInventoryPanel::RefreshFilterAndSort() {
  filterPanel->SetActive(false);
  filterPanelButton->SetActive(true);
  const auto shown = [this](const Shared<ItemType>& type) { return !filterState || type == filterState; };
  for (const Ref<UiEquipmentItemViewSimple>& view : uiItems) view->SetVisibility(shown(view->Item()->Config()->Type()));
  InventoryLogic::UiUtils::SortUiItemsByCanMerge(uiItems);
  for (const MaterialView& view : uiCommonMaterials) {
    view->SetVisibility(shown(view->Type()));
    // Each material in turn becomes the last child, which puts them all below the items and keeps
    // their own order.
    view->GetNode()->SetAsLastSibling();
  }
}

void UiEquipmentMergeInventoryPanel::ScrollToTop() { uiContainerScrollRect->SetNormalizedPosition(1); }

// Makes all views visible and then lets RefreshFilterAndSort hide what the filter excludes. The
// filter itself is not changed, so one that was set before an input was chosen applies again once
// the input is given back.
void UiEquipmentMergeInventoryPanel::ApplyInputDeSelectView() {
  mode = Mode::NoInput;
  inputType = nullptr;
  for (const MaterialView& view : uiCommonMaterials) {
    view->SetVisibility(true);
    view->ShowAsLocked();
  }
  for (const Ref<UiEquipmentItemViewSimple>& simple : uiItems) {
    const ItemView view = simple.As<UiEquipmentItemView_MergeInventory>();
    view->SetVisibility(true);
    view->ShowAsUnLocked();
    view->GetNode()->SetSiblingIndex(0);
  }
  filterPanel->SetActive(false);
  filterPanelButton->SetActive(true);
  RefreshFilterAndSort();
  ScrollToTop();
}

void UiEquipmentMergeInventoryPanel::ApplyInputSelectedNotReadyView(const ItemView& input) {
  // Without an input there is no type to offer by, so the list keeps its present mode.
  if (!input) return;
  const Shared<ItemType>& type = input->Item()->Config()->Type();
  mode = Mode::InputNotReady;
  inputType = type;
  // Each view that fits moves to the top in turn, so materials go first to end up below the items.
  // With a material M and items A and B that fit, the order becomes B, A, M, and the input is then
  // placed above them.
  for (const MaterialView& view : uiCommonMaterials) Offer(view, type, view->CommonMaterial());
  for (const Ref<UiEquipmentItemViewSimple>& simple : uiItems) {
    const ItemView view = simple.As<UiEquipmentItemView_MergeInventory>();
    Offer(view, type, view->Item());
  }
  // Offer skips the input because it is already selected, so it has to be moved here, after all
  // the others.
  input->GetNode()->SetSiblingIndex(0);
  filterPanel->SetActive(false);
  // With the button gone and the panel closed, no filter can be tapped that would bring back views
  // of other types.
  filterPanelButton->SetActive(false);
  ScrollToTop();
}

// Locks what is still free but leaves the chosen views alone, so that they can be tapped to give
// them back. It keeps inputType from the step before, which ShowAsTheListIs needs for views that
// arrive later.
void UiEquipmentMergeInventoryPanel::ApplyInputSelectedReadyView() {
  mode = Mode::InputReady;
  for (const MaterialView& view : uiCommonMaterials) {
    if (view->IsVisible() && !view->IsSelected()) view->ShowAsLocked();
  }
  for (const Ref<UiEquipmentItemViewSimple>& simple : uiItems) {
    const ItemView view = simple.As<UiEquipmentItemView_MergeInventory>();
    if (view->IsVisible() && !view->IsSelected()) view->ShowAsLocked();
  }
  filterPanel->SetActive(false);
  filterPanelButton->SetActive(false);
  ScrollToTop();
}

// The popup.

void Popup_Equipment_Merge::Describe(Fields& fields) {
  fields("closeButton", closeButton).Required();
  fields("slotPanel", slotPanel).Required();
  fields("inventoryPanel", inventoryPanel).Required();
  fields("mergePanel", mergePanel).Required();
  fields("mergeButton", mergeButton).Required();
  fields("mergeAllButton", mergeAllButton).Required();
  fields("mergeTutorialPanelItem1", mergeTutorialPanelItem1).Required();
  fields("mergeTutorialPanelItem2", mergeTutorialPanelItem2).Required();
  fields("mergeTutorialPanelItem3", mergeTutorialPanelItem3).Required();
  fields("tutorialItemVisual1", tutorialItemVisual1).Required();
  fields("tutorialItemVisual2", tutorialItemVisual2).Required();
  fields("tutorialItemVisual3", tutorialItemVisual3).Required();
  fields("mergeButtonTutorialPanel", mergeButtonTutorialPanel).Required();
}

Ref<Popup_Equipment_Merge> Popup_Equipment_Merge::Setup(std::function<void()> closed) {
  onClose = std::move(closed);
  closeButton->onClick.Subscribe(this, [] { Quorvel::GameManager::ClosePopup(); });
  mergeButton->onClick.Subscribe(this, [this] { MergeSelected(); });
  mergeAllButton->onClick.Subscribe(this, [this] { MergeAll(); });
  // Both panels must know each other and the popup before Refresh, which already makes list views
  // and may call into the slot panel.
  slotPanel->Setup(this, inventoryPanel);
  inventoryPanel->Setup(this, slotPanel);
  Refresh();
  // Runs after Refresh, because the tutorial points at list views and the first of them must exist
  // by then.
  if (InventoryLogic::CanAnyItemsMerge(Profile::Inventory())) Run(ItemTutorial());
  return this;
}

// Expects the choice to be empty already, as after Setup or a merge: the slot panel is drawn
// without an input, and the inventory list is destroyed and made anew.
void Popup_Equipment_Merge::Refresh() {
  slotPanel->Refresh();
  inventoryPanel->Refresh();
  RefreshMergeButton();
  RefreshMergeAllButton();
}

// Merge-all would use up items that may be part of the current choice, so its button is away for
// as long as an input is chosen.
void Popup_Equipment_Merge::ApplyInputSelectedNotReadyView(const ItemView& input) {
  mergeAllButton->SetActive(false);
  inventoryPanel->ApplyInputSelectedNotReadyView(input);
}

void Popup_Equipment_Merge::ApplyInputSelectedReadyView() {
  mergeAllButton->SetActive(false);
  inventoryPanel->ApplyInputSelectedReadyView();
}

void Popup_Equipment_Merge::ApplyInputDeSelectedView() {
  mergeAllButton->SetActive(true);
  inventoryPanel->ApplyInputDeSelectView();
}

// Called after every change of the choice. The merge panel is shown only while the input and all
// its pieces are there.
void Popup_Equipment_Merge::RefreshMergeButton() {
  const bool ready = slotPanel->MergeIsReady();
  mergePanel->SetActive(ready);
  if (!ready) return;
  mergeButtonTutorialPanel->Setup();
  // Ends the earlier run before the handle is replaced, so that two tutorial routines do not work
  // on the same panel.
  mergeTutorial.Stop();
  mergeTutorial = Run(mergeButtonTutorialPanel->Check(0));
}

void Popup_Equipment_Merge::RefreshMergeAllButton() {
  mergeAllButton->SetActive(true);
  // The button stays in place but does not react when nothing in the inventory can merge
  // automatically.
  mergeAllButton->SetInteractable(InventoryLogic::CanAnyItemsAutoMerge(Profile::Inventory()));
}

void Popup_Equipment_Merge::MergeSelected() {
  auto [merged, inputs] = slotPanel->Merge();
  // No item comes back when the merge was not ready; the popup then stays as it is.
  if (!merged) return;
  Quorvel::GameManager::OpenPopup<Popup_ItemMergeCompleted>()->Setup(merged, std::move(inputs));
  // The slot panel has dropped its choice in Merge, and the list still shows the items as they
  // were before, so everything is rebuilt here.
  Refresh();
}

// The first slice is merged here, so that nothing opens when nothing merges; the popup merges the rest.
void Popup_Equipment_Merge::MergeAll() {
  auto run = std::make_unique<InventoryLogic::MergeAllRun>(Profile::Inventory());
  run->Step(Popup_ItemMergeAllCompleted::kMergesPerFrame);
  if (run->Inputs().empty()) return;
  // The popup takes over the run, with its first merges already done, and owns it from here on.
  Quorvel::GameManager::OpenPopup<Popup_ItemMergeAllCompleted>()->Setup(std::move(run),
                                                                        [self = Ref<Popup_Equipment_Merge>(this)] {
                                                                          // Called later by the other popup, so self is tested
                                                                          // first in case this one no longer exists. It goes
                                                                          // back and does not refresh its list.
                                                                          if (self) self->Back();
                                                                        });
}

float Popup_Equipment_Merge::PreClose() {
  // The exchange empties onClose before the call, so the callback runs once at most, even if it
  // leads to PreClose again.
  if (const auto closed = std::exchange(onClose, nullptr)) closed();
  return GameState::PreClose();
}

Routine Popup_Equipment_Merge::ItemTutorial() {
  const TutorialStep steps[] = {{mergeTutorialPanelItem1, tutorialItemVisual1, 0},
                                {mergeTutorialPanelItem2, tutorialItemVisual2, 2},
                                {mergeTutorialPanelItem3, tutorialItemVisual3, 1}};
  for (const TutorialStep& step : steps) {
    // Asked for anew at every step, because the wait below may span frames in which the list grows
    // or is rebuilt.
    const auto& views = inventoryPanel->Items();
    // Ends the tutorial when the list is too short. With two views, the first step shows view 0,
    // and the second, which wants position 2, ends the routine, so the third is not reached.
    if (step.position >= views.size()) co_return;
    const ItemView view = views[step.position].As<UiEquipmentItemView_MergeInventory>();
    step.visual->Refresh(view->Item());
    step.panel->Setup(view->Button());
    co_await step.panel->Check(0.3f);
  }
}

}  // namespace Varrow

/*
 * Declares a popup and the two panels it joins: one holds the chosen input and pieces, the other
 * lists what can be chosen. The inventory panel calls the slot panel directly on a tap, while the
 * slot panel answers through the popup, which also controls the merge buttons. Setup must run on
 * both panels before anything else, since it gives them their links to each other. Their views are
 * set through Describe, and the choice itself lives only in the slot panel.
 */
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/shared.h"
#include "game/framework/states/game_state.h"
#include "game/meta/inventory/inventory_logic.h"

class Button;
class Image;
class ScrollView;

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

class Item;
class ItemCommonMaterialConfig;
class ItemMergeRule;
class ItemType;
class UiEquipmentCommonMaterialViewSimple;
class UiEquipmentCommonMaterialView_MergeInventory;
class UiEquipmentCommonMaterialView_Required;
class UiEquipmentItemViewSimple;
class UiEquipmentItemViewWithLevel;
class UiEquipmentItemView_MergeInventory;
class UiEquipmentItemView_MergeSlot;
class UiEquipmentMergeInventoryPanel;
class UiTutorialPanel;
class Popup_Equipment_Merge;

// Shows only the items and materials of one slot, or of all.
class UiEquipmentMergeFilterButton : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(std::function<void()> action);
  void Refresh(const Shared<ItemType>& filter);
  const Shared<ItemType>& Type() const { return itemType; }

 private:
  Ref<::Button> button;
  Ref<Image> image;
  Color normalColor = Color::White();
  Color selectedColor = Color::White();
  Shared<ItemType> itemType;  // none on the button for all slots
};

// Behaves just like its base. With no itemType it is selected while there is no filter; the
// separate type keeps the field filterAllButton from taking an ordinary filter button.
class UiEquipmentMergeFilterButton_All final : public UiEquipmentMergeFilterButton {};

// The input, the pieces that its merge needs, and what it becomes.
class UiEquipmentMergeSlotPanel final : public Component {
 public:
  // A chosen piece: a list view of an item or of a material, or nothing.
  struct Element {
    // At most one of the two is set, because each Select fills only the field for its own kind of
    // view.
    Ref<UiEquipmentItemView_MergeInventory> item;
    Ref<UiEquipmentCommonMaterialView_MergeInventory> material;
    explicit operator bool() const { return item || material; }
    bool Holds(const Component* view) const;
  };

  void Describe(Fields& fields) override;

  void Setup(Ref<Popup_Equipment_Merge> popup, Ref<UiEquipmentMergeInventoryPanel> inventory);
  void Refresh();

  void Select(const Ref<UiEquipmentItemView_MergeInventory>& view);
  void Select(const Ref<UiEquipmentCommonMaterialView_MergeInventory>& view);
  void DeSelect(const Ref<UiEquipmentItemView_MergeInventory>& view);
  void DeSelect(const Ref<UiEquipmentCommonMaterialView_MergeInventory>& view);

  // Both overloads judge by the current input, so their answers change whenever the input does;
  // the inventory panel asks again through Offer each time.
  bool CanBeSelectedAsRequired(const Shared<Item>& item) const;
  bool CanBeSelectedAsRequired(const Shared<ItemCommonMaterialConfig>& material) const;

  const Ref<UiEquipmentItemView_MergeInventory>& SelectedInput() const { return selectedInputUiItem; }
  Shared<ItemMergeRule> InputMergeRule() const;  // looked up afresh
  bool InputSingleIsReady() const;
  bool InputDualIsReady() const;
  bool MergeIsReady() const { return InputSingleIsReady() || InputDualIsReady(); }

  // (the new item, the input and the pieces); (none, nothing) when the merge is not ready.
  std::pair<Shared<Item>, std::vector<InventoryLogic::MergePiece>> Merge();

 private:
  void ShowMergeInformation(const ItemMergeRule& rule);
  void HideMergeInformation();
  void RefreshInput();
  void RefreshSingleRequirements();
  void RefreshDualRequirements();
  // Does nothing without a merge rule for the input, and does not replace a piece that is already
  // in place.
  void SetRequiredElement(Element element);
  void DeselectElement(Element& slot);  // and brings the list back to waiting for pieces
  void DeselectAllRequirements();
  void CleanAllSelections();

  // The view chosen first. The slots below are filled only while this is set, and giving it back
  // gives back the pieces too.
  Ref<UiEquipmentItemView_MergeInventory> selectedInputUiItem;
  // Used by rules that need one piece; the two below serve rules that need two. Only one of these
  // kinds is filled at a time.
  Element selectedSingleRequiredUiElement;
  Element selectedDualRequiredUi1Element;
  Element selectedDualRequiredUi2Element;

  Ref<UiEquipmentItemView_MergeSlot> uiInputItem;
  Ref<Node> singleRequiredPanel;
  Ref<UiEquipmentItemView_MergeSlot> singleRequiredUiItem;
  Ref<UiEquipmentCommonMaterialViewSimple> singleRequiredUiCommonMaterial;
  Ref<Node> dualRequiredPanel;
  Ref<UiEquipmentItemView_MergeSlot> dualRequiredUiItem1;
  Ref<UiEquipmentItemView_MergeSlot> dualRequiredUiItem2;
  Ref<UiEquipmentCommonMaterialViewSimple> dualRequiredUiCommonMaterial1;
  Ref<UiEquipmentCommonMaterialViewSimple> dualRequiredUiCommonMaterial2;
  // The previews show what the rule asks for as soon as an input is chosen. The tiles above them
  // show the pieces actually picked.
  Ref<UiEquipmentItemViewSimple> singleRequiredUiItemPreview;
  Ref<UiEquipmentItemViewSimple> dualRequiredUiItem1Preview;
  Ref<UiEquipmentItemViewSimple> dualRequiredUiItem2Preview;
  Ref<UiEquipmentCommonMaterialView_Required> singleRequiredUiCommonMaterialPreview;
  Ref<UiEquipmentCommonMaterialView_Required> dualRequiredUiCommonMaterial1Preview;
  Ref<UiEquipmentCommonMaterialView_Required> dualRequiredUiCommonMaterial2Preview;
  Ref<Node> informationPanel;
  Ref<UiEquipmentItemView_MergeSlot> output;
  Ref<Node> outputPanel;
  Ref<Quorvel::Localization::LocalText> itemName;
  Ref<Quorvel::Localization::LocalText> oldMaxLevel;
  Ref<Quorvel::Localization::LocalText> newMaxLevel;
  Ref<Node> atkPanel;
  Ref<Quorvel::Localization::LocalText> oldAtk;
  Ref<Quorvel::Localization::LocalText> newAtk;
  Ref<Node> hpPanel;
  Ref<Quorvel::Localization::LocalText> oldHp;
  Ref<Quorvel::Localization::LocalText> newHp;
  Ref<Quorvel::Localization::LocalText> unlockSkill;
  Ref<Quorvel::Localization::LocalText> requiredDescription;

  // An item built only to be shown, made anew for each input and dropped after a merge. It is not
  // the item that Merge returns.
  Shared<Item> outputPreview;
  Ref<Popup_Equipment_Merge> owner;
  Ref<UiEquipmentMergeInventoryPanel> inventoryPanel;
};

// Every item that can merge and every unit of material, with a filter by slot.
class UiEquipmentMergeInventoryPanel final : public Component {
 public:
  using ItemViews = std::vector<Ref<UiEquipmentItemViewSimple>>;
  using ItemView = Ref<UiEquipmentItemView_MergeInventory>;
  using MaterialView = Ref<UiEquipmentCommonMaterialView_MergeInventory>;

  void Describe(Fields& fields) override;

  void Setup(Ref<Popup_Equipment_Merge> popup, Ref<UiEquipmentMergeSlotPanel> slots);
  void Refresh();
  void RefreshItemsAndCommonMaterials();
  void SetFilter(const Shared<ItemType>& filter);
  void ClearFilter() { SetFilter(nullptr); }
  void RefreshFilterAndSort();

  void ApplyInputSelectedNotReadyView(const Ref<UiEquipmentItemView_MergeInventory>& input);
  // Must follow ApplyInputSelectedNotReadyView, which sets the inputType that this one leaves as
  // it is.
  void ApplyInputSelectedReadyView();
  void ApplyInputDeSelectView();

  // A reference to the living list, which grows while it fills and is cleared by a refresh. Do not
  // hold an element reference or iterator across a frame.
  const ItemViews& Items() const { return uiItems; }
  const std::vector<Ref<UiEquipmentCommonMaterialView_MergeInventory>>& Materials() const { return uiCommonMaterials; }
  const Shared<ItemType>& Filter() const { return filterState; }
  bool Filling() const { return filling.Running(); }

 private:
  // What the list shows: everything, what may join the chosen input, or only what is chosen.
  enum class Mode { NoInput, InputNotReady, InputReady };

  // The views of the first screenful come at once, the rest a few a frame, each shown as the list is shown then.
  Routine Fill(std::vector<Shared<Item>> items);
  ItemView AddItemView(const Shared<Item>& item);
  void AddMaterialViews();
  void ShowAsTheListIs(const ItemView& view);
  void ShowAsTheListIs(const MaterialView& view);
  void KeepTheInputFirst();
  void ScrollToTop();
  template <class View>
  void Toggles(const Ref<View>& view);
  template <class View, class Payload>
  void Offer(const Ref<View>& view, const Shared<ItemType>& type, const Payload& payload);

  Ref<Node> uiContainer;
  Ref<ScrollView> uiContainerScrollRect;
  Ref<UiEquipmentItemView_MergeInventory> uiItemSample;
  Ref<UiEquipmentCommonMaterialView_MergeInventory> uiCommonMaterialSample;
  Ref<Node> filterPanel;
  Ref<::Button> filterPanelButton;
  Ref<UiEquipmentMergeFilterButton_All> filterAllButton;
  std::vector<Ref<UiEquipmentMergeFilterButton>> typeFilterButtons;

  Ref<Popup_Equipment_Merge> owner;
  Ref<UiEquipmentMergeSlotPanel> slotPanel;
  // None means all slots. It is kept while an input is chosen and applies again once the input is
  // given back.
  Shared<ItemType> filterState;
  // Held by their base type, but every entry comes from AddItemView and so is a
  // UiEquipmentItemView_MergeInventory; the loops that need more than the base cast back with As.
  ItemViews uiItems;
  // Empty until the last item view has been made, as the materials come at the end of the fill.
  std::vector<Ref<UiEquipmentCommonMaterialView_MergeInventory>> uiCommonMaterials;
  // Set by the three Apply methods for the views that exist, and read by ShowAsTheListIs for those
  // that come later. Without it, late views would ignore a choice made while the list was filling.
  Mode mode = Mode::NoInput;
  Shared<ItemType> inputType;  // while an input is chosen
  // Stopped before every rebuild, so only one fill works on the list at a time.
  RoutineHandle filling;
};

// Merges equipment by hand, or all that merges by itself at once.
class Popup_Equipment_Merge final : public Quorvel::GameState {
 public:
  void Describe(Fields& fields) override;

  Ref<Popup_Equipment_Merge> Setup(std::function<void()> closed = {});
  void Refresh();

  // The slot panel calls these three after it has changed its choice. Each sets the merge-all
  // button and passes the change on to the inventory panel.
  void ApplyInputSelectedNotReadyView(const Ref<UiEquipmentItemView_MergeInventory>& input);
  void ApplyInputSelectedReadyView();
  void ApplyInputDeSelectedView();
  void RefreshMergeButton();
  void RefreshMergeAllButton();

  float PreClose() override;

 private:
  struct TutorialStep {
    Ref<UiTutorialPanel> panel;
    Ref<UiEquipmentItemViewWithLevel> visual;
    // Index into the inventory panel's Items(); the tutorial ends at the first step whose index is
    // out of range.
    size_t position;
  };

  void MergeSelected();
  void MergeAll();
  Routine ItemTutorial();

  Ref<::Button> closeButton;
  Ref<UiEquipmentMergeSlotPanel> slotPanel;
  Ref<UiEquipmentMergeInventoryPanel> inventoryPanel;
  Ref<Node> mergePanel;
  Ref<::Button> mergeButton;
  Ref<::Button> mergeAllButton;
  Ref<UiTutorialPanel> mergeTutorialPanelItem1, mergeTutorialPanelItem2, mergeTutorialPanelItem3;
  Ref<UiEquipmentItemViewWithLevel> tutorialItemVisual1, tutorialItemVisual2, tutorialItemVisual3;
  Ref<UiTutorialPanel> mergeButtonTutorialPanel;

  // Emptied by the first PreClose, so it is called at most once; it may be empty from the start.
  std::function<void()> onClose;
  // Kept so that a new run of the merge button's tutorial can stop the one before it.
  RoutineHandle mergeTutorial;
};

}  // namespace Varrow

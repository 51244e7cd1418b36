#pragma once

#include "game/ui/items/ui_equipment_item_view_with_level.h"

class Button;

namespace Varrow {

class ItemType;

// An item's tile with a button, which its owner wires. Its markers tell how things stood at the last Refresh.
class TappableItemView : public UiEquipmentItemViewWithLevel {
 public:
  void Describe(Fields& fields) override;

  Ref<::Button> Button() const { return button; }

 private:
  Ref<::Button> button;
};

// In the equipment screen's list. It is marked while the item's slot is empty.
class UiEquipmentItemView_Inventory final : public TappableItemView {
 public:
  void Describe(Fields& fields) override;
  void Refresh(const Shared<Varrow::Item>& shown) override;

 private:
  Ref<Node> notify;  // stays as authored
  Ref<Node> notifyEquipment;
};

// Beside the character. It is marked while the item can level up.
class UiEquipmentItemView_Slot final : public TappableItemView {
 public:
  void Describe(Fields& fields) override;
  void Refresh(const Shared<Varrow::Item>& shown) override;

  const Shared<ItemType>& Type() const { return type; }

 private:
  void OnCreate() override;

  Ref<Node> notify;
  Shared<ItemType> type;
};

class UiEquipmentItemView_MergeSlot final : public TappableItemView {};

// In the merge popup's list. It is marked while the item can merge.
class UiEquipmentItemView_MergeInventory final : public TappableItemView {
 public:
  void Describe(Fields& fields) override;
  void Refresh(const Shared<Varrow::Item>& shown) override;

  bool IsSelected() const { return isSelected; }
  void Select();
  void DeSelect();

  // These change only the look.
  void TryShowNotify();
  void HideNotify();
  void ShowEquippedPanel();  // if the item is equipped
  void HideEquippedPanel();
  void ShowAsUnLocked();
  void ShowAsLocked();  // it takes no tap
  void ShowAsSelected();
  void ShowAsUnSelected();

 private:
  Ref<Node> equippedPanel;
  Ref<Node> lockedPanel;
  Ref<Node> selectedPanel;
  Ref<Node> notify;

  bool isSelected = false;
};

}  // namespace Varrow

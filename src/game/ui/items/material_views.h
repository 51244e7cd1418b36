#pragma once

#include "engine/core/shared.h"
#include "engine/scene/component.h"

class Button;
class Image;

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

class ItemClass;
class ItemCommonMaterialConfig;
class ItemType;

// The tile of one unit of a common material, or of a stack. Its owner wires the button.
class UiEquipmentCommonMaterialViewSimple : public Component {
 public:
  void Describe(Fields& fields) override;

  virtual void Refresh(const Shared<ItemCommonMaterialConfig>& material, int units);
  const Shared<ItemCommonMaterialConfig>& CommonMaterial() const { return commonMaterial; }
  const Shared<ItemType>& Type() const;
  int ItemCount() const { return itemCount; }
  Ref<::Button> Button() const { return button; }

  bool IsVisible() const { return isVisible; }  // what SetVisibility was last told
  void SetVisibility(bool visible);

 private:
  Ref<Image> typeImage;
  Ref<Image> background;
  Ref<Image> boxImage;
  Ref<Quorvel::Localization::LocalText> count;
  Ref<::Button> button;

  Shared<ItemCommonMaterialConfig> commonMaterial;
  int itemCount = 0;
  bool isVisible = false;
};

// In the merge popup's list.
class UiEquipmentCommonMaterialView_MergeInventory final : public UiEquipmentCommonMaterialViewSimple {
 public:
  void Describe(Fields& fields) override;
  void Refresh(const Shared<ItemCommonMaterialConfig>& material, int units) override;

  bool IsSelected() const { return isSelected; }
  void Select();
  void DeSelect();

  // These change only the look.
  void ShowAsUnLocked();
  void ShowAsLocked();  // it takes no tap
  void ShowAsSelected();
  void ShowAsDeSelected();

 private:
  Ref<Node> lockedPanel;
  Ref<Node> selectedPanel;

  bool isSelected = false;
};

// Stands where a merge needs any piece of one class and slot.
class UiEquipmentCommonMaterialView_Required final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Refresh(const Shared<ItemClass>& itemClass, const Shared<ItemType>& type);

 private:
  Ref<Image> background;
  Ref<Image> typeImage;
  Ref<Image> typeImageBig;
  Ref<Image> typeBackground;
};

// The design cards of one slot.
class UiEquipmentDesignView final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Refresh(const Shared<ItemType>& type, int cards);

  Ref<::Button> Button() const { return button; }

 private:
  Ref<Image> typeImage;
  Ref<Quorvel::Localization::LocalText> count;
  Ref<::Button> button;
};

}  // namespace Varrow

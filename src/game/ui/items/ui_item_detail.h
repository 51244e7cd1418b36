/*
 * Declares the card that shows an item's name, class, level, main stat and abilities, all filled
 * in one go by Setup.
 */
#pragma once

#include "engine/core/shared.h"
#include "engine/scene/component.h"

class Image;

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {
class Item;
class UiEquipmentItemViewSimple;
class UiItemLevelUpAbilityView;
}  // namespace Varrow

// The card that describes one piece of equipment.
class UiItemDetail final : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<UiItemDetail> Setup(int itemId);  // as a new one, at level 1
  Ref<UiItemDetail> Setup(const Shared<Varrow::Item>& item);

 private:
  using Label = Ref<Quorvel::Localization::LocalText>;
  using AbilityView = Ref<Varrow::UiItemLevelUpAbilityView>;

  Label className;
  Label itemName;
  Label baseValue;
  Label level;
  Label description;
  Ref<Varrow::UiEquipmentItemViewSimple> uiItem;
  Ref<Image> classBackground;
  // Of this icon and the next, Setup leaves active just the one that matches the item's value
  // type.
  Ref<Image> baseAtkImage;
  Ref<Image> baseHpImage;
  // Setup gives the five lines the same arguments; what sets them apart is the class that each
  // holds.
  AbilityView goodAbilityPanel;
  AbilityView betterAbilityPanel;
  AbilityView excellentAbilityPanel;
  AbilityView epicAbilityPanel;
  AbilityView legendaryAbilityPanel;
};

/*
 * Declares the two panels of the equipment screen, which share no state of their own and meet only
 * in the State_Equipment that each gets through Setup. Setup has to come first, since taps go to
 * that owner; later changes of the inventory need Refresh. Items and Filling let others reach the
 * item views and learn whether the routine that makes them is still running.
 */
#pragma once

#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/component.h"

class Camera;
class Text;

namespace Quorvel::Localization {
class LocalText;
}

namespace Quorvel::Widgets {
class UiParticleEmitter;
}

namespace Varrow {

using Quorvel::Widgets::UiParticleEmitter;

class CharacterVisual;
class Item;
class State_Equipment;
class UiEquipmentCommonMaterialViewSimple;
class UiEquipmentDesignView;
class UiEquipmentItemViewSimple;
class UiEquipmentItemViewWithLevel;
class UiEquipmentItemView_Inventory;
class UiEquipmentItemView_Slot;
class UiTutorialPanel;

// The six slots around the courier, who is drawn by a camera of his own, and the totals of what he wears.
class UiEquipmentSlotPanel final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(Ref<State_Equipment> owner);
  // A null item refreshes without playing a slot's particle.
  void Refresh(const Shared<Item>& changed);
  void RefreshSlot(const Shared<Item>& item);  // the view of the slot that holds it

  // Each Refresh destroys this model and makes a new one, so ask again instead of keeping the Ref.
  Ref<CharacterVisual> Visual() const { return characterVisual; }

 private:
  struct Slot {
    Ref<UiEquipmentItemView_Slot> view;
    Ref<UiParticleEmitter> particle;
  };

  void OnDestroyed() override;

  std::vector<Slot> Slots() const;  // in slot order
  void RefreshSlots(const Shared<Item>& changed);
  void ComputeStats();
  void RefreshCharacterVisual();

  Ref<UiEquipmentItemView_Slot> weaponSlot, armorSlot, necklaceSlot, beltSlot, gloveSlot, shoesSlot;
  Ref<UiParticleEmitter> weaponSlotParticle, armorSlotParticle, necklaceSlotParticle, beltSlotParticle,
      gloveSlotParticle, shoesSlotParticle;
  Ref<Quorvel::Localization::LocalText> actualAtk;
  Ref<Quorvel::Localization::LocalText> actualHp;
  Ref<Camera> characterVisualCamera;

  Ref<CharacterVisual> characterVisual;
  Ref<State_Equipment> ownerState;
};

// The items that are not worn, the design cards and the common materials.
class UiEquipmentInventoryPanel final : public Component {
 public:
  using Views = std::vector<Ref<UiEquipmentItemViewSimple>>;

  void Describe(Fields& fields) override;

  void Setup(Ref<State_Equipment> owner);
  void Refresh();

  void SortItemsByQuality();
  void SortItemsBySlot();
  void SortItemsByLevel();

  const Views& Items() const { return uiItems; }
  // True also while the tutorial check at the end of FillItems is awaited, since that belongs to
  // the same routine.
  bool Filling() const { return refreshUnequippedItemsRoutine.Running(); }

 private:
  void OnCreate() override;

  void RefreshUnequippedItems();
  Routine FillItems();
  void RefreshDesigns();
  void RefreshCommonMaterials();

  Ref<Node> itemsContainer;
  Ref<UiEquipmentItemView_Inventory> itemSample;
  Ref<Node> designsTitle;
  Ref<Node> designsContainer;
  Ref<UiEquipmentDesignView> designSample;
  Ref<Node> commonMaterialTitle;
  Ref<Node> commonMaterialContainer;
  Ref<UiEquipmentCommonMaterialViewSimple> commonMaterialSample;
  Ref<UiTutorialPanel> tutorialPanel;
  Ref<UiEquipmentItemViewWithLevel> tutorialItemVisual;

  // Held so that a new refresh can stop the fill before it starts over.
  RoutineHandle refreshUnequippedItemsRoutine;
  // In the order of creation until one of the sorts rearranges it; emptied at the start of each
  // fill.
  Views uiItems;
  std::vector<Ref<UiEquipmentCommonMaterialViewSimple>> uiCommonMaterial;
  Ref<State_Equipment> ownerState;
};

}  // namespace Varrow

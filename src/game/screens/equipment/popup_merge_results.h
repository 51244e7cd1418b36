#pragma once

#include <functional>
#include <vector>

#include "game/data/items/item_enums.h"
#include "game/framework/states/game_state.h"
#include "game/meta/inventory/inventory_logic.h"

class Button;
class ScrollView;

namespace Quorvel::Localization {
class LocalText;
}

namespace Quorvel::Widgets {
class UiParticleEmitter;
}

namespace Varrow {

using Quorvel::Widgets::UiParticleEmitter;

class UiEquipmentCommonMaterialViewSimple;
class UiEquipmentItemViewSimple;
class UiEquipmentItemViewWithLevel;

// What a merge by hand made, and of what.
class Popup_ItemMergeCompleted final : public Quorvel::GameState {
 public:
  struct MergedItemParticle {
    void Describe(Fields& fields);

    ItemClassEnum className = ItemClassEnum::Common;
    Ref<UiParticleEmitter> emitter;
  };

  void Describe(Fields& fields) override;

  // `inputs` holds the input first, then the pieces.
  Ref<Popup_ItemMergeCompleted> Setup(Shared<Item> made, std::vector<InventoryLogic::MergePiece> inputs,
                                      std::function<void()> closed = {});
  float PreClose() override;

 private:
  using Label = Ref<Quorvel::Localization::LocalText>;

  void RefreshViewItem();

  Ref<Button> closeButton;
  Label itemName, oldMaxLevel, newMaxLevel, oldAtk, newAtk, oldHp, newHp, unlockSkill;
  Ref<Node> atkPanel, hpPanel;  // the rows of the two pairs, where the template has them
  Ref<UiEquipmentItemViewWithLevel> mergedItemView;
  Ref<UiEquipmentItemViewWithLevel> mainItemView;
  Ref<UiEquipmentItemViewWithLevel> centerItemView, leftItemView, rightItemView;
  Ref<UiEquipmentCommonMaterialViewSimple> centerCommonMaterialView, leftCommonMaterialView, rightCommonMaterialView;
  std::vector<MergedItemParticle> particles;

  Shared<Item> outputItem;
  std::vector<InventoryLogic::MergePiece> inputObjects;
  std::function<void()> onClose;
};

// What merging all made, revealed one by one. It opens as the merging begins, and merges a slice a frame while it
// comes into view; it cannot be closed before the last merge.
class Popup_ItemMergeAllCompleted final : public Quorvel::GameState {
 public:
  static constexpr size_t kMergesPerFrame = 100;

  void Describe(Fields& fields) override;

  Ref<Popup_ItemMergeAllCompleted> Setup(std::unique_ptr<InventoryLogic::MergeAllRun> run,
                                         std::function<void()> closed = {});
  void SortItems();
  void RefreshItems();
  float PreClose() override;
  void Back() override;
  void OnEnable() override;
  // While the run goes on; a reveal stopped by anything but its end leaves the popup free to close.
  bool Merging() const { return run && !run->Done() && reveal.Running(); }

 private:
  Routine Reveal();
  void ShowInputs(const std::vector<Shared<Item>>& shown);

  Ref<Button> closeButton;
  Ref<Node> uiContainer;
  Ref<ScrollView> uiContainerScrollRect;
  Ref<UiEquipmentItemViewSimple> uiItemSample;
  float showDurationSeconds = 3;
  std::vector<Ref<UiEquipmentItemViewWithLevel>> viewItems;

  std::vector<Ref<UiEquipmentItemViewSimple>> uiItems;
  std::unique_ptr<InventoryLogic::MergeAllRun> run;
  std::vector<Shared<Item>> items;
  std::vector<Shared<Item>> inputs;
  std::function<void()> onClose;
  RoutineHandle reveal;
};

}  // namespace Varrow

#pragma once

#include <functional>

#include "game/framework/states/game_state.h"
#include "game/ui/bar_properties.h"

class Button;
class ScrollView;

namespace Varrow {

class Item;
class UiEquipmentInventoryPanel;
class UiEquipmentSlotPanel;
class UiTutorialPanel;

// The order of the equipment screen's list; its one sort button steps through them.
enum class ItemSortType { Quality = 0, Slot = 1, Level = 2 };

// The equipment tab: the six slots around the courier, the totals, and the items, cards and materials not worn.
class State_Equipment final : public Quorvel::GameState, public INavigatorProperty, public IStatusBarProperty {
 public:
  void Describe(Fields& fields) override;

  bool CanShowNavigator() const override { return true; }
  bool CanShowStatusBar() const override { return true; }
  StatusBarPresenterFlag StatusBarPresentersFlag() const override { return statusBarPresenterFlag; }

  Ref<State_Equipment> Setup(std::function<void()> closed = {});
  // `changed` may be none; a worn one makes its slot sparkle.
  void Refresh(const Shared<Varrow::Item>& changed = nullptr);
  void RefreshSort();
  void RefreshMergeButtonNotiy();

  ItemSortType SortState() const { return sortState; }

  // The popups of a slot's item and of a listed one, wired as the screen wires its taps.
  void OpenSlotItem(const Shared<Varrow::Item>& item);
  void OpenListItem(const Shared<Varrow::Item>& item);

  float PreClose() override;
  void Back() override;

 private:
  void SetSort(ItemSortType sort);
  Routine MergeTutorial();

  Ref<ScrollView> scrollRect;
  StatusBarPresenterFlag statusBarPresenterFlag{};
  ItemSortType sortState = ItemSortType::Quality;
  Ref<UiEquipmentSlotPanel> slotPanel;
  Ref<UiEquipmentInventoryPanel> inventoryPanel;
  Ref<Button> sortByQuality;
  Ref<Button> sortBySlot;
  Ref<Button> sortByLevel;
  Ref<Button> mergeButton;
  Ref<Node> mergeButtonNotify;
  Ref<UiTutorialPanel> mergeButtonTutorialPanel;

  std::function<void()> onClose;
  RoutineHandle mergeTutorial;  // started again by every refresh that shows the merge marker
};

}  // namespace Varrow

/*
 * Runs the equipment screen by joining the slot panel, the inventory list, the sort button and the
 * merge button. Setup wires the buttons and panels, and nearly every later change comes back
 * through Refresh, which redraws both panels, sorts the list again and updates the merge marker.
 * sortState decides both the order of the list and which sort button is visible. The item popups
 * get callbacks that hold a Ref to the screen and test it before use.
 */
#include "game/screens/equipment/state_equipment.h"

#include "engine/canvas/button.h"
#include "engine/canvas/scroll_view.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/inventory/inventory_markers.h"
#include "game/profile/inventory/item.h"
#include "game/profile/profile.h"
#include "game/screens/equipment/equipment_panels.h"
#include "game/screens/equipment/item_popups.h"
#include "game/screens/equipment/popup_equipment_merge.h"
#include "game/screens/equipment/popup_merge_results.h"
#include "game/screens/navigator/navigator.h"
#include "game/screens/tutorial/ui_tutorial_panel.h"
#include "game/ui/items/ui_equipment_item_view_simple.h"

namespace Varrow {

using Quorvel::GameManager;

void State_Equipment::Describe(Fields& fields) {
  fields("scrollRect", scrollRect).Required();
  fields("statusBarPresenterFlag", statusBarPresenterFlag);
  fields("sortState", sortState);
  fields("slotPanel", slotPanel).Required();
  fields("inventoryPanel", inventoryPanel).Required();
  fields("sortByQuality", sortByQuality).Required();
  fields("sortBySlot", sortBySlot).Required();
  fields("sortByLevel", sortByLevel).Required();
  fields("mergeButton", mergeButton).Required();
  fields("mergeButtonNotify", mergeButtonNotify).Required();
  fields("mergeButtonTutorialPanel", mergeButtonTutorialPanel).Required();
}

// The panels are set up before RefreshSort, which already sorts through inventoryPanel.
Ref<State_Equipment> State_Equipment::Setup(std::function<void()> closed) {
  onClose = std::move(closed);
  mergeButton->onClick.Subscribe(this, [this] {
    GameManager::OpenPopup<Popup_Equipment_Merge>()->Setup([self = Ref<State_Equipment>(this)] {
      if (self) self->Refresh();
    });
  });
  // Each button sets the order that follows its own, and RefreshSort shows only the button of the
  // current order. Tapping the one visible button thus steps Quality, Slot, Level and back to
  // Quality.
  sortByQuality->onClick.Subscribe(this, [this] { SetSort(ItemSortType::Slot); });
  sortBySlot->onClick.Subscribe(this, [this] { SetSort(ItemSortType::Level); });
  sortByLevel->onClick.Subscribe(this, [this] { SetSort(ItemSortType::Quality); });
  slotPanel->Setup(this);
  inventoryPanel->Setup(this);
  RefreshSort();
  RefreshMergeButtonNotiy();
  // What the screen opens takes about a frame to read.
  for (const std::string& popup :
       {TypeName<Popup_ItemLevelUp>(), TypeName<Popup_Equipment_Merge>(), TypeName<Popup_ItemMergeAllCompleted>()}) {
    Navigator::ReadAhead(popup);
  }
  return this;
}

// The list is refreshed before it is sorted, so the chosen order applies to the new contents. This
// also resets the scroll position, which is why smaller changes redraw single tiles or slots
// instead.
void State_Equipment::Refresh(const Shared<Varrow::Item>& changed) {
  slotPanel->Refresh(changed);
  inventoryPanel->Refresh();
  RefreshSort();
  RefreshMergeButtonNotiy();
  scrollRect->SetNormalizedPosition(1);
}

void State_Equipment::SetSort(ItemSortType sort) {
  sortState = sort;
  RefreshSort();
}

// Shows the button of the current order and sorts the list to match. A new ItemSortType needs a
// button, a case here and a place in the cycle wired in Setup.
void State_Equipment::RefreshSort() {
  sortByQuality->SetActive(sortState == ItemSortType::Quality);
  sortBySlot->SetActive(sortState == ItemSortType::Slot);
  sortByLevel->SetActive(sortState == ItemSortType::Level);
  switch (sortState) {
    case ItemSortType::Quality:
      inventoryPanel->SortItemsByQuality();
      break;
    case ItemSortType::Slot:
      inventoryPanel->SortItemsBySlot();
      break;
    case ItemSortType::Level:
      inventoryPanel->SortItemsByLevel();
      break;
  }
}

void State_Equipment::RefreshMergeButtonNotiy() {
  const bool mergeable = InventoryLogic::CanAnyItemsMerge(Profile::Inventory());
  mergeButtonNotify->SetActive(mergeable);
  if (!mergeable) return;
  // Stops the earlier routine first, as refreshes can come faster than the list fills and each
  // would otherwise leave another routine waiting to show the tutorial.
  mergeTutorial.Stop();
  mergeTutorial = Run(MergeTutorial());
}

// The list, and the tutorial that points into it, come first: two panels at once would point two ways.
Routine State_Equipment::MergeTutorial() {
  while (inventoryPanel->Filling()) co_await NextFrame();
  mergeButtonTutorialPanel->Setup();
  co_await mergeButtonTutorialPanel->Check(1);
}

// The popups' actions run later, and this screen may be gone by then.
void State_Equipment::OpenSlotItem(const Shared<Varrow::Item>& item) {
  const Ref<State_Equipment> self = this;
  // The first callback given here redraws just the item's slot; the last refreshes the whole
  // screen and passes the item on as `changed`.
  GameManager::OpenPopup<Popup_ItemLevelUp>()->Setup(
      item, nullptr, nullptr,
      [self](const Shared<Varrow::Item>& shown) {
        if (self) self->slotPanel->RefreshSlot(shown);
      },
      [self](const Shared<Varrow::Item>& shown) {
        if (self) self->Refresh(shown);
      });
}

// Keeps the list in step with the popup at the least cost: a level-up redraws the item's tile in
// place, and a full Refresh on closing happens only if the tile is out of date.
void State_Equipment::OpenListItem(const Shared<Varrow::Item>& item) {
  const Ref<State_Equipment> self = this;
  const auto refresh = [self](const Shared<Varrow::Item>& shown) {
    if (self) self->Refresh(shown);
  };
  // What the item's tile shows. A level-down or a downgrade closes every popup at once; the list then shows the item
  // as it has become.
  struct Shown {
    int level;
    Shared<ItemConfig> config;
  };
  // Shared by the two lambdas below, so that what one records the other sees. Opened at level 4
  // and raised to 6, the record says 6 and closing at 6 leaves the list and its scroll position
  // alone. Closing at level 1 differs from the record and refreshes the list.
  const auto tile = MakeShared<Shown>(Shown{item->Level().value, item->Config()});
  const auto closed = [self, tile](const Shared<Varrow::Item>& shown) {
    if (self && (shown->Level().value != tile->level || shown->Config() != tile->config)) self->Refresh();
  };
  // The record is updated even when the screen is gone. Only tiles showing this very item are
  // redrawn, null views are skipped, and the list is not sorted again here.
  const auto levelledUp = [self, tile](const Shared<Varrow::Item>& shown) {
    tile->level = shown->Level().value;
    if (!self) return;
    for (const Ref<UiEquipmentItemViewSimple>& view : self->inventoryPanel->Items()) {
      if (view && view->Item() == shown) view->Refresh(shown);
    }
  };
  GameManager::OpenPopup<Popup_ItemLevelUp>()->Setup(item, refresh, refresh, levelledUp, closed);
}

float State_Equipment::PreClose() {
  // Emptied before the call, so the callback cannot run twice.
  if (const auto closed = std::exchange(onClose, nullptr)) closed();
  return GameState::PreClose();
}

// Leaves the way back to the navigator instead of the base class, as this screen is one of its
// tabs.
void State_Equipment::Back() { Navigator::Back(); }

}  // namespace Varrow

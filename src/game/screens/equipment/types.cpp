/*
 * Registers the equipment screen, its panels and its popups with the engine's type registry in a
 * single call.
 */
#include "game/screens/equipment/types.h"

#include "engine/assets/types.h"
#include "game/screens/equipment/equipment_panels.h"
#include "game/screens/equipment/item_popups.h"
#include "game/screens/equipment/popup_equipment_merge.h"
#include "game/screens/equipment/popup_merge_results.h"
#include "game/screens/equipment/state_equipment.h"

void RegisterEquipmentScreenTypes() {
  using namespace Varrow;
  // MergedItemParticle has a Describe of its own but is not listed, being a plain struct held by
  // value in its popup.
  Types::Register<State_Equipment, UiEquipmentSlotPanel, UiEquipmentInventoryPanel>();
  Types::Register<Popup_ItemInformation, Popup_ItemLevelUp, Popup_ItemLevelDown>();
  Types::Register<Popup_Equipment_Merge, UiEquipmentMergeSlotPanel, UiEquipmentMergeInventoryPanel,
                  UiEquipmentMergeFilterButton, UiEquipmentMergeFilterButton_All>();
  Types::Register<Popup_ItemMergeCompleted, Popup_ItemMergeAllCompleted>();
}

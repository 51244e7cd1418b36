/*
 * Registers the general UI components with the engine's type registry, in groups: buttons,
 * counters, rewards, item tiles, materials, and the remaining notices and widgets.
 */
#include "game/ui/types.h"

#include "engine/assets/types.h"
#include "game/ui/buttons/ui_button_sound.h"
#include "game/ui/buttons/ui_toggle_button.h"
#include "game/ui/counters/resource_counters.h"
#include "game/ui/counters/ui_text_number_counter.h"
#include "game/ui/items/material_views.h"
#include "game/ui/items/tappable_item_views.h"
#include "game/ui/items/ui_item_detail.h"
#include "game/ui/items/ui_item_level_up_ability_view.h"
#include "game/ui/range_progress_bar.h"
#include "game/ui/rewards/ui_bag.h"
#include "game/ui/rewards/ui_reward_presenter.h"
#include "game/ui/ui_keep_clear.h"
#include "game/ui/ui_notice_row.h"
#include "game/ui/ui_safe_area.h"
#include "game/ui/ui_storage_notice.h"
#include "game/ui/ui_toast_message.h"

// Including a header above registers nothing by itself; a new component also needs its place in
// one of these calls.
void RegisterUiTypes() {
  using namespace Varrow;
  Types::Register<UiButtonSound, UiButtonCustomSound, UiToggleButton>();
  Types::Register<UiCoinsPresenter, UiGemsPresenter, UiSilverKeyPresenter, UiGoldKeyPresenter, UiReviveTokenPresenter,
                  UiEvolutionPresenter, UiDailiesMedalPresenter, UiWeekliesMedalPresenter, UiServerLaunchMedalPresenter,
                  UiDesignCardPresenter, UiEnergyPresenter, UiPlayerExpPresenter, UiPlayerLevelPresenter,
                  UiTextNumberCounter>();
  // Both reward tiles are listed, as an item reward casts to the derived one while other rewards
  // get by with the base.
  Types::Register<UiRewardPresenter, UiItemRewardPresenter, UiBag>();
  // The card stands with the two kinds of view that its fields refer to.
  Types::Register<UiItemDetail, UiEquipmentItemViewSimple, UiItemLevelUpAbilityView>();
  // TappableItemView is not in the list; it serves as the base of the four tiles named after the
  // first.
  Types::Register<UiEquipmentItemViewWithLevel, UiEquipmentItemView_Inventory, UiEquipmentItemView_Slot,
                  UiEquipmentItemView_MergeSlot, UiEquipmentItemView_MergeInventory>();
  Types::Register<UiEquipmentCommonMaterialViewSimple, UiEquipmentCommonMaterialView_MergeInventory,
                  UiEquipmentCommonMaterialView_Required, UiEquipmentDesignView>();
  // UiKeepClear has no fields or behaviour of its own, yet is registered like the rest.
  Types::Register<UiToastMessage, UiStorageNotice, UiNoticeRow, UiKeepClear, UiSafeArea, RangeProgressBar>();
}

/*
 * Registers the battle popups and their item widgets with the engine's types, and adds the console
 * commands that set the gold piggy's rate. RingPopup and ResultPopup are left out because they
 * serve only as bases: one has pure virtual methods, the other a protected constructor.
 */
#include "game/battle/popups/types.h"

#include "engine/assets/types.h"
#include "game/battle/popups/end_game_gold_piggy_view.h"
#include "game/battle/popups/popup_game_items_details.h"
#include "game/battle/popups/popup_game_stats.h"
#include "game/battle/popups/popup_gold_chest.h"
#include "game/battle/popups/popup_lose.h"
#include "game/battle/popups/popup_lucky_train.h"
#include "game/battle/popups/popup_pause.h"
#include "game/battle/popups/popup_revive.h"
#include "game/battle/popups/popup_supply_choice.h"
#include "game/battle/popups/popup_win.h"
#include "game/battle/popups/ui_game_item_detail.h"
#include "game/battle/popups/ui_supply_choice_item.h"
#include "game/battle/popups/ui_supply_selection_effect.h"
#include "game/framework/runtime/console_commands.h"

using Menus::Popup_EndGame::Popup_Lose;

void RegisterBattlePopupTypes() {
  using namespace Varrow;
  Types::Register<Popup_SupplyChoice, UiSupplyChoiceItem, UiSupplyStatItem, Popup_Pause, Popup_Revive>();
  Types::Register<Popup_LuckyTrain, Popup_GoldChest, UiSupplySelectionEffect, UiSupplySelectionItem>();
  Types::Register<Popup_GameItemsDetails, UiGameItemDetail, Popup_GameStats, UiSupplyDamageStatItem>();
  Types::Register<Popup_Win, Popup_Lose, EndGameGoldPiggyView>();
}

void AddLosePopupCommands() {
  Quorvel::ConsoleCommands::Add({"piggy", "loseppm", ""}, &Popup_Lose::SetPercentPerMinute, {"value"});
}

// The value is kept in a static, so it holds for each later win until it is set again. A value of
// 0 or less brings back the popup's own rate.
void AddWinPopupCommands() {
  Quorvel::ConsoleCommands::Add({"piggy", "winppm", ""}, &Varrow::Popup_Win::SetPercentPerMinute, {"value"});
}

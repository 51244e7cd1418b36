/*
 * Writes the local player's state into one text block on every update. Report collects it afresh
 * from GameInfo each time, so nothing is cached between frames.
 */
#include "game/debug/test/ui_test_player_stat.h"

#include <fmt/format.h>

#include "game/battle/player/player_logic.h"
#include "game/data/info/game_info.h"
#include "game/data/supplies/supply_info.h"
#include "game/framework/localization/local_text.h"
#include "game/profile/inventory/item.h"

void UiTest_PlayerStat::Describe(Fields& fields) { fields("contentText", contentText).Required(); }

std::string UiTest_PlayerStat::Report() {
  using namespace Varrow;
  // The order matters: the short circuit keeps Player() from being asked while there are no
  // players. The empty text returned here also blanks the overlay, since OnUpdate sets whatever it
  // gets.
  if (GameInfo::players.empty() || !GameInfo::Player().logic) return {};
  const Info::PlayerInfo& player = GameInfo::Player();
  const PlayerLogic& logic = *player.logic;

  std::string text = "========= STATS =========\n" + player.stats.ToString();
  text += "========= ABILITIES =========\n";
  int number = 1;
  for (const Shared<Ability>& ability : logic.Abilities())
    text += fmt::format("\n{0}: {1}", number++, ability->ToString());

  const LearnedSupplies supplies = logic.Supplies();
  text += "\n\n========= SUPPLIES =========\n";
  text += "Count " + std::to_string(supplies.size());
  for (const SupplyInfo& supply : supplies) {
    text += "\n" + supply.definition->Name() + ", level: [" + supply.definition->Path() + ", " +
            supply.upgrade->ToString() + " " + std::to_string(supply.upgrade->level) + "]";
  }

  text += "\n\n========= ITEMS =========\n";
  // Numbering starts over, so the first item is 1 however many abilities were listed above.
  number = 1;
  for (const Shared<Item>& item : logic.Items()) text += fmt::format("\n{0}: {1}", number++, item->ToString());
  return text;
}

void UiTest_PlayerStat::OnUpdate() { contentText->SetText(Report()); }

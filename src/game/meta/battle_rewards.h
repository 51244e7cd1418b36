#pragma once

// What the last battle earned. It waits in GameInfo until the main menu shows it flying in, or the game quits.
namespace Varrow::BattleRewards {

bool Pending();
void Claim();  // once; does nothing when none are pending

}  // namespace Varrow::BattleRewards

#pragma once

// The ways from the menus into a battle. None of them spends energy.
namespace Varrow::BattleStart {

void Campaign();  // in the selected chapter
void Trial(int chapterIndex, int trialIndex);

// If the profile holds an unfinished battle, asks whether to go on with it. Declining erases it.
void CheckUnfinshedBattle();
void StartUnfinishedBattle();

}  // namespace Varrow::BattleStart

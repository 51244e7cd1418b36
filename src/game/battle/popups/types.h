/*
 * Entry points that register the battle popups and their console commands.
 */
#pragma once

void RegisterBattlePopupTypes();
void AddLosePopupCommands();
void AddWinPopupCommands();

#pragma once

void RegisterBattlePopupTypes();
void AddBattlePopupCommands();

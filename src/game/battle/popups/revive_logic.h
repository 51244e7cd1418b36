#pragma once

// What a revive costs.
namespace Varrow::ReviveLogic {

int RemainAdCount();  // today's

void ReviveByReviveToken(int cost);
void ReviveByGem(int cost);
void ReviveByAd();

}  // namespace Varrow::ReviveLogic

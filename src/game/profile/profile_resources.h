#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "game/framework/storage/result_boxes.h"
#include "game/services/logic/analytics_names.h"

// Every grant and every price. Each change is reported to analytics with its place and item text.
// Earning 0 or less does nothing. Spending answers false, and changes nothing, for a short balance or a negative
// amount.
namespace Profile::Resources {

using Place = Zyl::Analytics::Place;

// After every change of these counts and of the design cards, whatever made it: what shows a price or the ways to pay
// it follows the player's means by this, not by the events of the grants that it knows of.
inline constinit Event<> OnChanged;

void EarnGems(int amount, Place place, std::string_view itemId);
void EarnCoins(int amount, Place place, std::string_view itemId);
void EarnEnergy(int amount, Place place, std::string_view itemId);
void EarnEvolution(int amount, Place place, std::string_view itemId);
void EarnSilverKey(int amount, Place place, std::string_view itemId);
void EarnGoldKey(int amount, Place place, std::string_view itemId);
void EarnReviveToken(int amount, Place place, std::string_view itemId);

BoolResult SpendGems(int amount, Place place, std::string_view itemId);
BoolResult SpendCoins(int amount, Place place, std::string_view itemId);
BoolResult SpendEnergy(int amount, Place place, std::string_view itemId);
BoolResult SpendEvolution(int amount, Place place, std::string_view itemId);
BoolResult SpendSilverKey(int amount, Place place, std::string_view itemId);
BoolResult SpendGoldKey(int amount, Place place, std::string_view itemId);
BoolResult SpendReviveToken(int amount, Place place, std::string_view itemId);

}  // namespace Profile::Resources

namespace Profile::Player {

// After CheckLevelUp has raised the level: the level counters on screen refresh on it.
inline constinit Event<> OnLevelRefresh;

void EarnExp(int amount);  // and checks for a level-up
BoolResult SpendExp(int amount);
bool IsAtTopLevel();
// One level at most, so that each gets its own popup. At the top level the experience is kept.
void CheckLevelUp();
void LevelUp();  // without any check

}  // namespace Profile::Player

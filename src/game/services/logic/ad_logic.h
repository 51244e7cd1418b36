#pragma once

#include <functional>

#include "game/data/config/ad_place.h"

// The spots in the game that are meant for ads. None of them shows one: a rewarded place says so in a popup and answers
// false at once, and the interstitial is over at once. Any callback may be empty.
namespace Zyl::AdLogic {

using ResultCallback = std::function<void(bool rewarded)>;

void OnInitilize();
void AddConsoleCommands();

void CustomShowRewarded(const Place& place, const ResultCallback& callback);
void CustomShowIntrestitial(const Place& place, const std::function<void()>& callback);

void ShowPatrolEarningRewarded(const ResultCallback& callback);
void ShowShopArmyCrateRewarded(const ResultCallback& callback);
void ShowShopEdfCrateRewarded(const ResultCallback& callback);
void ShowShopCoinPackRewarded(const ResultCallback& callback);
void ShowShopDailyGemPackRewarded(const ResultCallback& callback);
void ShowRevive(const ResultCallback& callback);
void ShowEnergyPurchase(const ResultCallback& callback);
void ShowEndLevelInterstitial(const std::function<void()>& callback = {});

}  // namespace Zyl::AdLogic

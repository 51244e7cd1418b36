/*
 * Sends each named ad spot through one of two common functions, with its place read from the
 * config at the time of the call. Both run the callback before they return, so a caller must be
 * ready to go on inside its own call. Setup hands the bridge the provider and zone ids from the
 * config, and console commands reach the same two functions and the bridge's debuggers.
 */
#include "game/services/logic/ad_logic.h"

#include "game/data/config/config.h"
#include "game/framework/runtime/console_commands.h"
#include "game/framework/states/game_manager.h"
#include "game/framework/states/popup_confirm.h"
#include "game/services/bridge/ad.h"

namespace Zyl::AdLogic {
namespace {

// Takes the same way as the game's own spots, so it opens the popup and logs a false result.
void ShowRewardedTestAd() {
  CustomShowRewarded({Type::Rewarded, "console_test"},
                     [](bool rewarded) { Log::Info("[Ad] ShowRewardedTestAd Callback, result{}", ToText(rewarded)); });
}

void ShowInterstitialTestAd() {
  CustomShowIntrestitial({Type::Interstitial, "console_test"},
                         [] { Log::Info("[Ad] ShowInterstitialTestAd Callback"); });
}

}  // namespace

void OnInitilize() {
  const Model::AdProviderUnitIds& units = Config::ApiKeys().AdProviderUnitIds();
  Nimbra::Ad::Builder builder;
  builder.SetBanner(units.bannerProvider, units.bannerZoneId, /*adaptive=*/true)
      .SetRewarded(units.rewardedProvider, units.rewardedZoneId)
      .SetInterstitial(units.interstitialProvider, units.interstitialZoneId);
  // Nothing here waits for this callback, which only logs.
  Nimbra::Ad::Initialize(builder, [] { Log::Info("[Ad]  Ad Initialized."); });
}

void AddConsoleCommands() {
  using Quorvel::ConsoleCommands::Add;
  Add({"testad", "rewarded"}, ShowRewardedTestAd);
  Add({"testad", "inter"}, ShowInterstitialTestAd);
  Add({"test", "admob"}, Nimbra::Ad::OpenAdMobDebugger);
  Add({"test", "applovin"}, Nimbra::Ad::OpenAppLovinMaxDebugger);
}

// The place is ignored, so every rewarded spot behaves alike. The callback does not wait for the
// player to close the popup.
void CustomShowRewarded(const Place&, const ResultCallback& callback) {
  Quorvel::GameManager::OpenPopup<Quorvel::Popup_Confirm>()->Setup("There's no AD available right now!", /*ok=*/true,
                                                                   /*cancel=*/false, nullptr);
  // Calling an empty std::function throws, hence the test.
  if (callback) callback(false);
}

void CustomShowIntrestitial(const Place&, const std::function<void()>& callback) {
  if (callback) callback();
}

// As with the other spots below, the config must hold the place: it is dereferenced here, even
// though the callee does not use it.
void ShowPatrolEarningRewarded(const ResultCallback& callback) {
  CustomShowRewarded(*Config::AdPlaces().patrolEarning, callback);
}

void ShowShopArmyCrateRewarded(const ResultCallback& callback) {
  CustomShowRewarded(*Config::AdPlaces().shopArmyCrate, callback);
}

void ShowShopEdfCrateRewarded(const ResultCallback& callback) {
  CustomShowRewarded(*Config::AdPlaces().shopEdfCrate, callback);
}

void ShowShopCoinPackRewarded(const ResultCallback& callback) {
  CustomShowRewarded(*Config::AdPlaces().shopCoinPack, callback);
}

void ShowShopDailyGemPackRewarded(const ResultCallback& callback) {
  CustomShowRewarded(*Config::AdPlaces().shopDailyGemPack, callback);
}

void ShowRevive(const ResultCallback& callback) { CustomShowRewarded(*Config::AdPlaces().revive, callback); }

void ShowEnergyPurchase(const ResultCallback& callback) {
  CustomShowRewarded(*Config::AdPlaces().energyPurchase, callback);
}

// The callback means only that the game may go on; it carries no result.
void ShowEndLevelInterstitial(const std::function<void()>& callback) {
  CustomShowIntrestitial(*Config::AdPlaces().endLevel, callback);
}

}  // namespace Zyl::AdLogic

/*
 * Boots the whole game against a fake plug-in and checks what the ad and analytics services do
 * with the configuration. The calls recorded during and after Boot show what was started, while
 * callbacks, popups and the banner box show what the player would meet. Settings that Boot reads
 * must be in place before it runs.
 */
#include "game/services/logic/ad_logic.h"

#include "game/data/config/config.h"
#include "game/framework/states/game_manager.h"
#include "game/framework/storage/core.h"
#include "game/services/bridge/ad.h"
#include "game/services/bridge/nimbra_receiver.h"
#include "support/fake_plugin.h"
#include "support/game_test.h"

namespace Zyl::AdLogic {
namespace {

using namespace testing;
using Quorvel::GameManager;

class ServicesAtBootTest : public GameTest {
 protected:
  // Installed as a member, so it is there before any test body calls Boot and the start-up calls
  // are recorded.
  std::shared_ptr<FakePlugin> plugin = FakePlugin::Install();
};

TEST_F(ServicesAtBootTest, AdsAndAnalyticsStartFromTheConfiguration) {
  using Nimbra::Ad::Provider;
  // Pairs of provider and zone for banner, interstitial and rewarded, in that order: "b", "i" and
  // "r" come back as the three zone ids below.
  Config::Instance().apiKeys.googleplay = {Provider::AppLovin, "b", Provider::LevelPlay, "i", Provider::Admob, "r"};
  Config::Instance().apiKeys.gameAnalytics = {"game", "secret"};
  Boot();
  FakePlugin::Send("OnGameAnalyticsInitialized");
  RunFrames();

  const std::vector<std::string> calls = plugin->TakeCalls();
  EXPECT_THAT(calls,
              Contains(StartsWith(R"(Ad.initialize({"adaptiveBanner":true,"bannerProvider":"applovin",)"
                                  R"("bannerZoneId":"b","interstitialProvider":"levelplay",)"
                                  R"("interstitialZoneId":"i","rewardedProvider":"admob","rewardedZoneId":"r")")));
  EXPECT_THAT(
      calls,
      Contains(AllOf(StartsWith(R"(GameAnalytics.initialize({"gameKey":"game","secretKey":"secret")"),
                     HasSubstr(Quorvel::Core::DeviceId()), HasSubstr(R"("resourceCurrencies":["coin","eqpt",)"),
                     HasSubstr(R"("gold_piggy"],"customDimensions01":["googleplay","appstore","myket","bazaar"])"))));
  EXPECT_THAT(calls, Contains(R"(GameAnalytics.setCustomDimension01("googleplay"))"));
}

TEST_F(ServicesAtBootTest, NoPlaceShowsAnAdEvenWhenOneIsReady) {
  plugin->results["Ad.isReady"] = true;
  Boot();
  FakePlugin::Send("OnAdInitialized");
  RunFrames();
  // Makes sure an ad is ready, so the refusals below cannot be put down to a missing one.
  ASSERT_TRUE(Nimbra::Ad::Rewarded::IsLoaded());

  for (const auto show : {ShowPatrolEarningRewarded, ShowShopArmyCrateRewarded, ShowShopEdfCrateRewarded,
                          ShowShopCoinPackRewarded, ShowShopDailyGemPackRewarded, ShowRevive, ShowEnergyPurchase}) {
    std::vector<bool> answers;
    // The refusal comes before show returns, with the popup still open. Closing it at the end of
    // each round lets the next one check its own.
    show([&](bool rewarded) { answers.push_back(rewarded); });
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(GameManager::CurrentPopup()->ClassName(), "Popup_Confirm");
    GameManager::ClosePopup();
  }

  const size_t popups = GameManager::Popups().size();
  bool over = false;
  // The end of a level must go on without an ad, so the callback still runs, no popup is added,
  // and leaving the callback out is allowed.
  ShowEndLevelInterstitial([&] { over = true; });
  ShowEndLevelInterstitial();
  EXPECT_TRUE(over);
  EXPECT_THAT(GameManager::Popups(), SizeIs(popups));
  EXPECT_THAT(plugin->TakeCalls(), Each(Not(StartsWith("Ad.show"))));
}

TEST_F(ServicesAtBootTest, DebugModeHidesTheBanner) {
  Boot();
  Nimbra::Ad::Banner::ShowAtBottom("menu");
  // Turning debug mode off first fixes the starting state. The banner asked for earlier then
  // follows the switch without another request.
  Config::SetDebugMode(false);
  EXPECT_EQ(Nimbra::NimbraReceiver::bannerBox, Nimbra::NimbraReceiver::kBottomBanner);
  Config::SetDebugMode(true);
  EXPECT_EQ(Nimbra::NimbraReceiver::bannerBox, Nimbra::NimbraReceiver::kNoBanner);
  // Each also holds for an empty list, so the check passes whether or not the console logs errors.
  EXPECT_THAT(TakeErrors(), Each(HasSubstr("Quorvel/Console")));  // the banner goes with or without a console
}

}  // namespace
}  // namespace Zyl::AdLogic

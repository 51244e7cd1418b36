/*
 * Checks the ad bridge against a fake plug-in: which calls go out, how the game is held while an
 * ad covers it, and what the show callbacks are told. Tests usually begin with Start, show an ad,
 * then deliver OnAdClosed as the plug-in would and compare the recorded answers. Time scale, audio
 * pause and the receiver's boxes are global, so ExpectGameRuns checks that all of them have been
 * given back.
 */
#include "game/services/bridge/ad.h"

#include "engine/audio/audio.h"
#include "game/services/bridge/bridge_fixture.h"

namespace Nimbra::Ad {
namespace {

using namespace testing;

class AdTest : public BridgeFixture {
 protected:
  AdTest() {
    // A scale other than 1 tells giving back the earlier value apart from simply resetting it to
    // 1.
    Time::SetScale(0.5f);
    Rewarded::blackBackground = true;
  }

  void Start() {
    Initialize({}, nullptr);
    // Drops the initialize call, so that tests compare only the calls they cause themselves.
    plugin->TakeCalls();
  }

  void ExpectGameRuns() {
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_FALSE(Audio::Paused());
    EXPECT_FALSE(NimbraReceiver::fullscreenBox);
  }

  std::vector<std::pair<bool, bool>> answers;
  RewardCallback record = [this](bool displayed, bool rewarded) { answers.emplace_back(displayed, rewarded); };
};

TEST_F(AdTest, InitialisesOnceAndIsLoadedOnlyWhenConfirmed) {
  plugin->results = {{"Ad.isReady", true}, {"Ad.isOnline", false}};
  // Before Initialize the answer is true without asking the plug-in, whose prepared answer is
  // false.
  EXPECT_TRUE(IsOnline());
  int confirmations = 0;
  Builder builder;
  builder.SetBanner(Provider::AppLovin, "b", false).SetRewardedInterstitial(Provider::LevelPlay, "ri");
  // A provider value without a name is sent as an empty string, while its zone id still goes out.
  builder.SetAppOpen(Provider{7}, "o").SetAdmobTestDeviceIds("d");
  Initialize(builder, [&] { ++confirmations; });
  // A repeated Initialize neither calls the plug-in again nor keeps its callback; had both
  // callbacks run, the count would be 11.
  Initialize({}, [&] { confirmations += 10; });
  // Until the plug-in confirms, this is false without an Ad.isReady call, as the recorded calls
  // show.
  EXPECT_FALSE(Rewarded::IsLoaded());
  EXPECT_THAT(plugin->TakeCalls(),
              ElementsAre(R"(Ad.initialize({"adaptiveBanner":false,"bannerProvider":"applovin","bannerZoneId":"b",)"
                          R"("interstitialProvider":"admob","interstitialZoneId":"","rewardedProvider":"admob",)"
                          R"("rewardedZoneId":"","rewardedInterstitialProvider":"levelplay",)"
                          R"("rewardedInterstitialZoneId":"ri","appOpenProvider":"","appOpenZoneId":"o",)"
                          R"("extras":{"admobTestDeviceIds":"d"}}))"));

  Deliver("OnAdInitialized");
  EXPECT_EQ(confirmations, 1);
  EXPECT_TRUE(AppOpen::IsLoaded());
  EXPECT_FALSE(IsOnline());
  EXPECT_THAT(plugin->TakeCalls(), ElementsAre(R"(Ad.isReady("app_open"))", "Ad.isOnline()"));
}

TEST_F(AdTest, AFullScreenAdHoldsTheGameUntilItCloses) {
  Start();
  // The flags are texts read in any case, and a missing one counts as false. An unreadable payload
  // logs an error but still answers with false, false and releases the game.
  for (const char* payload : {R"({"displayed":"true","reward_earned":"True"})", R"({"displayed":"TRUE"})", "garbled"}) {
    Rewarded::Show(record, "shop", "user7");
    EXPECT_THAT(plugin->TakeCalls(),
                ElementsAre(R"(Ad.setAdMobSsvCustomData("rewarded", "user7"))", R"(Ad.show("rewarded", "shop"))"));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Audio::Paused() && NimbraReceiver::fullscreenBox);
    Deliver("OnAdClosed", payload);
    ExpectGameRuns();
  }
  EXPECT_THAT(answers, ElementsAre(Pair(true, true), Pair(true, false), Pair(false, false)));
  EXPECT_THAT(TakeErrors(), SizeIs(1));

  AppOpen::Show(nullptr, "start");
  // An app-open ad pauses the audio but leaves the time scale alone, unlike the rewarded ad above.
  EXPECT_EQ(Time::Scale(), 0.5f);
  EXPECT_TRUE(Audio::Paused());
  Deliver("OnAdClosed", "{}");
  ExpectGameRuns();
}

TEST_F(AdTest, AdsOnTopOfEachOtherGiveBackTheFirstTimeScale) {
  Start();
  Interstitial::Show(nullptr, "a");
  RewardedInterstitial::Show(record, "b");
  AppOpen::Show(nullptr, "c");
  // One close ends all three. The scale must be the one from before the first ad, not one read
  // while an earlier ad was already open.
  Deliver("OnAdClosed", "{}");
  ExpectGameRuns();
}

TEST_F(AdTest, WithoutAPluginAShowAnswersAtOnce) {
  Rewarded::Show(record, "too early");
  // Set before Start, so that initialisation already finds no Ad object.
  plugin->missing = {"Ad"};
  Start();
  Rewarded::Show(record, "shop");
  EXPECT_THAT(answers, ElementsAre(Pair(false, false), Pair(false, false)));
  ExpectGameRuns();
  EXPECT_TRUE(IsOnline());
}

TEST_F(AdTest, AShowThatThrowsAnswersAtOnceAndLeavesAnEarlierAdAlone) {
  Start();
  Rewarded::Show(record, "first");
  plugin->throwing = {"Ad.show"};
  // Fails while the first ad is still open: it gets its own answer at once, but time must stay
  // stopped for the first.
  Rewarded::Show(record, "second");
  EXPECT_EQ(Time::Scale(), 0);
  Deliver("OnAdClosed", R"({"displayed":"true"})");
  Rewarded::Show(record, "third");
  ExpectGameRuns();
  // In order of answering: the second show, the first once it closes, then the third.
  EXPECT_THAT(answers, ElementsAre(Pair(false, false), Pair(true, false), Pair(false, false)));
  EXPECT_THAT(TakeErrors(), SizeIs(2));
}

TEST_F(AdTest, BannersSetTheirCover) {
  Start();
  Banner::ShowAtBottom("menu");
  EXPECT_EQ(NimbraReceiver::bannerBox, 1);
  Banner::Hide();
  EXPECT_EQ(NimbraReceiver::bannerBox, 0);
  Banner::SetBlackBackground(false);
  // With the black background off, bannerBox stays 0 even though the banner is shown.
  Banner::ShowAtTop("menu");
  EXPECT_EQ(NimbraReceiver::bannerBox, 0);
  EXPECT_THAT(plugin->TakeCalls(), ElementsAre(R"(Ad.show("banner_bottom", "menu"))", R"(Ad.hide("banner"))",
                                               R"(Ad.show("banner_top", "menu"))"));
}

TEST_F(AdTest, ReportsBecomeTypedEventsUnlessAnImpressionIsUnreadable) {
  Start();
  std::vector<std::string> heard;
  OnAdAction().Subscribe([&](const auto& report) { heard.push_back("action " + report.action); });
  OnAdMobImpressionRevenue().Subscribe(
      [&](const auto& report) { heard.push_back(fmt::format("{} {}", EnumName(report.precision), report.revenue)); });
  OnLevelPlayImpressionRevenue().Subscribe(
      [&](const auto& report) { heard.push_back(fmt::format("{} {}", report.allData, report.revenue)); });
  OnAppLovinMaxImpressionRevenue().Subscribe([&](const auto& report) { heard.push_back(report.appLovinSdkVersion); });

  Deliver("OnAdAction", R"({"action":"clicked"})");
  // The revenue does not fit in 32 bits, so a narrower field would change it.
  Deliver("OnAdMobImpressionRevenue", R"({"precision":3,"revenue":5000000000})");
  Deliver("OnLevelPlayImpressionRevenue", R"({"allData":"all","revenue":0.25})");
  Deliver("OnAppLovinMaxImpressionRevenue", R"({"appLovinSdkVersion":"12"})");
  Deliver("OnAppLovinMaxImpressionRevenue", "garbled");
  // An unreadable action still reaches its listeners with empty fields, whereas the unreadable
  // impression before it is dropped. Both log an error.
  Deliver("OnAdAction", "garbled");
  EXPECT_THAT(heard, ElementsAre("action clicked", "Exact 5000000000", "all 0.25", "12", "action "));
  EXPECT_THAT(TakeErrors(), SizeIs(2));
}

}  // namespace
}  // namespace Nimbra::Ad

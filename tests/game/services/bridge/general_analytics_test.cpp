/*
 * Checks which calls the analytics and remote config functions send to the fake plug-in, and what
 * they answer when it throws or lacks its objects. Requests made before Initialize leave no call
 * in the record, so each test that uses both states makes its early request first. TakeCalls shows
 * the outgoing side, while results and Deliver supply the plug-in's replies.
 */
#include "game/services/bridge/general_analytics.h"

#include "game/services/bridge/bridge_fixture.h"

namespace Nimbra::GeneralAnalytics {
namespace {

using namespace testing;
using GeneralAnalyticsTest = BridgeFixture;

TEST_F(GeneralAnalyticsTest, EventsGoToTheChosenProviders) {
  LogEvent(Provider::Default, "too early", {"left", "over"});
  Initialize();
  LogEvent(Provider{3}, "one", {"k", "v"});
  // The number is a set of bits: 30 is 2+4+8+16 and yields four names, while 3 is 1+2 and yields
  // only firebase, so the lowest bit adds no name.
  LogEvent(Provider{30}, "two", TextPairs{{"k", "v"}});
  LogEvent(Provider{0}, "odd", {"k"});
  SetUserProperty(Provider::Yandex, "k", "v");
  TrackRevenue(Provider::Tenjin, "buy", 0.99, "EUR");
  EXPECT_THAT(plugin->TakeCalls(),
              ElementsAre(R"(Analytics.logEvent("firebase", "one", {"k":"v"}))",
                          R"(Analytics.logEvent("firebase,yandex,appsflyer,tenjin", "two", {"k":"v"}))",
                          R"(Analytics.logEvent("", "odd", {}))", R"(Analytics.setUserProperty("yandex", "k", "v"))",
                          R"(Analytics.trackRevenue("tenjin", "buy", 0.99d, "EUR"))"));
  EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(GeneralAnalyticsTest, RemoteValuesFallBackToTheirDefault) {
  const std::string get = "RemoteConfig.getRemoteConfigValue";
  EXPECT_EQ(RemoteConfig::Get("key", "default"), "default");
  Initialize();
  plugin->results[get] = "2.5";
  EXPECT_EQ(RemoteConfig::Get("key", 1.5f), 2.5f);
  // "2.5" reads as a float but not as a whole number, so the caller gets its own 7; "2" below does
  // convert.
  EXPECT_EQ(RemoteConfig::Get("key", 7), 7);
  EXPECT_THAT(plugin->TakeCalls(), ElementsAre(get + R"(("key", "1.5"))", get + R"(("key", "7"))"));
  plugin->results[get] = "2";
  EXPECT_EQ(RemoteConfig::Get("key", 7), 2);
  plugin->throwing = {get};
  EXPECT_EQ(RemoteConfig::Get("key", "default"), "default");
  EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(GeneralAnalyticsTest, WithoutItsObjectsItAnswersNothing) {
  plugin->missing = {"Analytics", "RemoteConfig"};
  Initialize();
  LogEvent(Provider::Default, "lost");
  EXPECT_EQ(GetAppsFlyerUID(), "");
  EXPECT_EQ(RemoteConfig::Get("key", "default"), "");
  EXPECT_EQ(RemoteConfig::Get("key", 7), 7);
}

TEST_F(GeneralAnalyticsTest, AFetchSucceedsOrFails) {
  std::vector<std::string> heard;
  const auto fetch = [&] {
    RemoteConfig::Fetch([&](const std::string& keys) { heard.push_back(keys); }, [&] { heard.push_back("failed"); });
  };
  // Without Initialize the failure callback answers and the plug-in is not asked, hence the first
  // "failed" and the single fetch among the calls.
  fetch();
  Initialize();
  RemoteConfig::SetMinimumFetchInterval(60);
  fetch();
  EXPECT_THAT(plugin->TakeCalls(),
              ElementsAre("RemoteConfig.setRemoteConfigMinimumFetchInterval(60L)", "RemoteConfig.fetchRemoteConfig()"));
  Deliver("OnRemoteConfigFetched", "a,b");
  fetch();
  Deliver("OnRemoteConfigFetchFailed");
  EXPECT_THAT(heard, ElementsAre("failed", "a,b", "failed"));
}

}  // namespace
}  // namespace Nimbra::GeneralAnalytics

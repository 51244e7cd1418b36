/*
 * Checks the analytics bridge against a fake plug-in by comparing the exact calls it records.
 * Events go from the typed functions to the plug-in; log lines take a second path, being cleaned
 * up and forwarded as error events; ad messages take a third, passed on from the receiver. Nothing
 * goes out before Initialize, so most tests call Start first and then look only at later calls.
 * Secrets and the home folder's path must be gone from what is logged or forwarded, as the tests
 * for each spell out.
 */
#include "game/services/bridge/game_analytics.h"

#include <thread>

#include "engine/platform/device.h"
#include "engine/platform/platform.h"
#include "game/services/bridge/bridge_fixture.h"

namespace Nimbra::GameAnalytics {
namespace {

using namespace testing;

class GameAnalyticsTest : public BridgeFixture {
 protected:
  void Start(Builder builder = {}) {
    // With traces off a forwarded line is just its message and one space, which is why the
    // expected texts end in a space.
    for (const LogKind kind : EnumValues<LogKind>()) Log::SetTraces(kind, false);
    Initialize(std::move(builder), nullptr);
    plugin->TakeCalls();
  }

  // The quotes and the message are put in as they are, so callers pass the text as it looks after
  // forwarding.
  static std::string ErrorEvent(int severity, std::string_view message) {
    return fmt::format(R"(GameAnalytics.addErrorEvent({}, "{}", {{}}, false))", severity, message);
  }
};

TEST_F(GameAnalyticsTest, CallsGoThroughFromInitializeOnAndSecretsStayOutOfTheLog) {
  AddDesignEvent("too early");
  // Before Initialize the reader gives an empty text, not the caller's default; the default is
  // used once a started plug-in's call fails.
  EXPECT_EQ(GetRemoteConfigsValueAsString("key", "default"), "");

  // Must come before Initialize, which sends this version as buildVersion.
  AppInfo::Set({.version = "1.2"});
  int callbacks = 0;
  Initialize(Builder("hush-game", "hush-key"), [&] { ++callbacks; });
  // Goes through although the plug-in has not confirmed yet: events wait for Initialize only, the
  // callbacks for the confirmation.
  AddBusinessEventWithReceipt("EUR", 99, "type", "id", "cart", "hush-receipt", "store", "hush-signature");
  EXPECT_THAT(
      plugin->TakeCalls(),
      ElementsAre(
          StartsWith(
              R"(GameAnalytics.initialize({"gameKey":"hush-game","secretKey":"hush-key","userId":"","buildVersion":"1.2",)"),
          R"(GameAnalytics.addBusinessEventWithReceipt("EUR", 99, "type", "id", "cart", "hush-receipt", "store", "hush-signature", {}, false))"));
  // Each secret passed above starts with the same word, so one search covers the keys, the receipt
  // and the signature.
  EXPECT_THAT(Logged(), Each(Not(HasSubstr("hush"))));

  EXPECT_EQ(callbacks, 0);
  Deliver("OnGameAnalyticsInitialized");
  // Once confirmed, a further Initialize runs its callback at once and does not call the plug-in
  // again.
  Initialize({}, [&] { ++callbacks; });
  EXPECT_EQ(callbacks, 2);
  EXPECT_THAT(plugin->TakeCalls(), IsEmpty());
}

TEST_F(GameAnalyticsTest, AFailedInitializeCanBeRepeated) {
  plugin->throwing = {"GameAnalytics.initialize"};
  Start();
  // A failed initialize leaves the bridge unstarted, so this event never reaches the plug-in.
  AddDesignEvent("dropped");
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  EXPECT_THAT(plugin->TakeCalls(), IsEmpty());

  plugin->throwing = {};
  Start();
  // Sent a single time although Initialize ran twice; a log listener added by each attempt would
  // send it double.
  Log::Warning("once");
  EXPECT_THAT(plugin->TakeCalls(), ElementsAre(ErrorEvent(3, "once ")));
}

TEST_F(GameAnalyticsTest, ArgumentsHaveTheTypesThatThePluginDeclares) {
  Start();
  // Enums cross as plain numbers (Fail as 3, Loaded as 6, AppOpen as 7), and the custom fields as
  // a JSON object.
  AddProgressionEvent(ProgressionStatus::Fail, "a", "b", "c", {{"k", "v"}}, true);
  AddDesignEventWithValue("id", 1.5f);
  AddAdEvent(AdAction::Loaded, AdType::AppOpen, "sdk", "place");
  SetCustomDimension03("x");
  AddImpressionAdMobEvent("u", "t", "EUR", AdMobImpressionPrecision::Exact, "n", 7, "v");
  AddImpressionMaxEvent("u", "t", "n", "c", "p", "i", 0.5, "v");
  AddImpressionIronSourceEvent("u", "t", "n", "c", "p", "i", 0.5, "bid", "v");
  // The overload with two texts sends the data as an escaped string under allData, not as a nested
  // object.
  AddImpressionIronSourceEvent(R"({"a":1})", "v");
  EXPECT_THAT(
      plugin->TakeCalls(),
      ElementsAre(
          R"(GameAnalytics.addProgressionEvent(3, "a", "b", "c", {"k":"v"}, true))",
          R"(GameAnalytics.addDesignEventWithValue("id", 1.5f, {}, false))",
          R"(GameAnalytics.addAdEvent(6, 7, "sdk", "place", {}, false))", R"(GameAnalytics.setCustomDimension03("x"))",
          R"(GameAnalytics.addImpressionAdMobEvent({"adUnitId":"u","adType":"t","currencyCode":"EUR","precision":3,"networkName":"n","revenue":7,"adMobSdkVersion":"v"}))",
          R"(GameAnalytics.addImpressionMaxEvent({"adUnitId":"u","adType":"t","networkName":"n","country":"c","placement":"p","creativeId":"i","revenue":0.5,"appLovinSdkVersion":"v"}))",
          EndsWith(R"("revenue":0.5,"precision":"bid","ironSourceSdkVersion":"v"}))"),
          R"(GameAnalytics.addImpressionIronSourceEvent({"allData":"{\"a\":1}","ironSourceSdkVersion":"v"}))"));
}

// The home's folder leaves no event, where it stands as a path: whole, or as the start of one within it. A home named
// relatively, as a player may name it on the command line, is no word of its own: "home" in a line stays as it is.
TEST_F(GameAnalyticsTest, AHomeNamedRelativelyIsHiddenWhereItIsAPathAlone) {
  std::filesystem::create_directories(Scratch() / "play");
  // The relative name given to OpenHome is resolved against the working directory, so this keeps
  // the home inside the scratch folder.
  std::filesystem::current_path(Scratch() / "play");
  Platform::OpenHome("home");
  Start();
  // A match needs a slash or the path's end after the name and no further name part before it, so
  // myhome/data, home-2/data and my/home/data stay as they are.
  const std::pair<std::string, std::string> lines[] = {
      {"Can't save home/data/Profile.Data: no space", "Can't save <home>/data/Profile.Data: no space"},
      {"kept as 'home/settings.json.damaged' and ./home/plugin/store.json",
       "kept as '<home>/settings.json.damaged' and ./<home>/plugin/store.json"},
      {"The courier went home, home of homes", "The courier went home, home of homes"},
      {"home: a home, at home", "home: a home, at home"},
      {"other folders: homes/data, myhome/data, home.old/data, home-2/data, /srv/home/data, my/home/data",
       "other folders: homes/data, myhome/data, home.old/data, home-2/data, /srv/home/data, my/home/data"},
  };
  for (const auto& [line, sent] : lines) {
    Log::Warning(line);
    EXPECT_THAT(plugin->TakeCalls(), ElementsAre(ErrorEvent(3, sent + " ")));
  }
}

// A home named with a slash at its end is the same folder: the paths made from it, with that slash or without, are
// hidden as well.
TEST_F(GameAnalyticsTest, AHomeNamedWithASlashAtItsEndIsHiddenInEveryPathWithin) {
  const std::string home = (Scratch() / "home").string();
  Platform::OpenHome(home + "/");
  Start();
  const std::pair<std::string, std::string> lines[] = {
      {home + "/plugin/store.json is kept as " + home + "/plugin/store.json.damaged",
       "<home>/plugin/store.json is kept as <home>/plugin/store.json.damaged"},
      {"other folders: " + home + "s/data, " + home + "-2/data",
       "other folders: " + home + "s/data, " + home + "-2/data"},
  };
  for (const auto& [line, sent] : lines) {
    Log::Warning(line);
    EXPECT_THAT(plugin->TakeCalls(), ElementsAre(ErrorEvent(3, sent + " ")));
  }
}

// The impression's data comes from outside, whole, as the ad service reports it: its secrets are masked in the log
// and in what the service is given, and the game's own counts are not.
TEST_F(GameAnalyticsTest, AnImpressionsDataIsLoggedAndSentWithItsSecretsMasked) {
  Start();
  Logged();
  AddImpressionIronSourceEvent(R"({"auctionId":"a1","sessionId":"hushhush1234","tokens":3,"pwd":"hushhush5678"})", "v");
  // The quotes are escaped here because the data travels as a string inside JSON; the log below
  // holds it unescaped.
  EXPECT_THAT(plugin->TakeCalls(),
              ElementsAre(AllOf(HasSubstr(R"(\"sessionId\":\"****1234\")"), HasSubstr(R"(\"tokens\":3)"),
                                HasSubstr(R"(\"pwd\":\"****5678\")"), HasSubstr(R"(\"auctionId\":\"a1\")"))));
  EXPECT_THAT(Logged(), AllOf(Contains(AllOf(HasSubstr("allData:"), HasSubstr("****1234"), HasSubstr("\"tokens\":3"))),
                              Each(Not(HasSubstr("hush")))));
}

TEST_F(GameAnalyticsTest, AdMessagesArePassedOnOnceHoweverOftenThatIsAskedFor) {
  SubscribeAdEventTracking();  // too early to count
  Start();
  for (int i = 0; i < 2; ++i) {
    SubscribeAdEventTracking();
    SubscribeAdMobImpressions();
    SubscribeMaxImpressions();
    SubscribeIronSourceImpressions();
  }
  // These payloads are not valid JSON, so seeing them unchanged shows that they are handed on
  // without being parsed and rebuilt.
  Deliver("OnAdAction", "{1}");
  Deliver("OnAdMobImpressionRevenue", "{2}");
  Deliver("OnAppLovinMaxImpressionRevenue", "{3}");
  Deliver("OnLevelPlayImpressionRevenue", "{4}");
  EXPECT_THAT(
      plugin->TakeCalls(),
      ElementsAre("GameAnalytics.addAdEvent({1})", "GameAnalytics.addImpressionAdMobEvent({2})",
                  "GameAnalytics.addImpressionMaxEvent({3})", "GameAnalytics.addImpressionIronSourceEvent({4})"));
}

TEST_F(GameAnalyticsTest, ReadersFallBackWhenTheirCallThrows) {
  Start();
  plugin->results = {{"GameAnalytics.isRemoteConfigsReady", true}, {"GameAnalytics.getABTestingVariantId", "b"}};
  plugin->throwing = {"GameAnalytics.getRemoteConfigsValueAsString", "GameAnalytics.getABTestingId"};
  EXPECT_TRUE(IsRemoteConfigsReady());
  EXPECT_EQ(GetABTestingVariantId(), "b");
  // A failed call gives the caller's default where there is one, and an empty text otherwise; each
  // failure logs one error.
  EXPECT_EQ(GetRemoteConfigsValueAsString("key", "default"), "default");
  EXPECT_EQ(GetABTestingId(), "");
  EXPECT_THAT(TakeErrors(), SizeIs(2));
}

TEST_F(GameAnalyticsTest, TroubleInTheLogIsForwardedFromAnyThreadOnOneLine) {
  Start();
  // Every kind is written, but only three are forwarded by default. Double quotes become single
  // ones, and the carriage return and line feed become one space each, hence the two spaces before
  // c.
  for (const LogKind kind : EnumValues<LogKind>()) Log::Write(kind, "a\"b\"\r\nc");
  // Joined at once, so that the worker's event has a fixed place in the order.
  std::thread([] { Log::Warning("worker"); }).join();
  // With its closing space this line is 8192 characters long and goes through whole. The next
  // would be 8193 and is cut to 8191, losing the space as well.
  Log::Warning(std::string(8191, 'x'));
  Log::Warning(std::string(8192, 'x'));
  EXPECT_THAT(plugin->TakeCalls(),
              ElementsAre(ErrorEvent(4, "a'b'  c "), ErrorEvent(3, "a'b'  c "), ErrorEvent(5, "a'b'  c "),
                          ErrorEvent(3, "worker "), ErrorEvent(3, std::string(8191, 'x') + " "),
                          ErrorEvent(3, std::string(8191, 'x'))));
  TakeErrors();
}

TEST_F(GameAnalyticsTest, ForwardingNeverFeedsOnItsOwnLines) {
  Start(Builder().SetSubmitEngineDebug(true).SetSubmitEngineInfo(true).SetSubmitEngineWarning(false));
  // Each forward now fails. If the error logged for that were forwarded too, it would fail in turn
  // without end; exactly two recorded calls show that it is not.
  plugin->throwing = {"GameAnalytics.addErrorEvent"};
  Log::Info("plain");
  Log::Warning("switched off");
  Log::Write(LogKind::Assert, "assertion");
  EXPECT_THAT(plugin->TakeCalls(), ElementsAre(ErrorEvent(1, "plain "), ErrorEvent(2, "assertion ")));
  TakeErrors();
}

}  // namespace
}  // namespace Nimbra::GameAnalytics

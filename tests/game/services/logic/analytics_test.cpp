/*
 * Sends analytics events through the real entry points and compares what reaches the recording
 * plugin with the exact expected text. An event from Buissness, Resource, Progression or Design
 * arrives as two calls in a fixed order: a Firebase log with a JSON body, then a GameAnalytics
 * call with positional arguments. Taking the calls also empties the record, so each expectation
 * has to follow its own event directly.
 */
#include "game/services/logic/analytics.h"

#include "game/framework/runtime/console_commands.h"
#include "game/services/bridge/bridge_fixture.h"
#include "game/services/bridge/game_analytics.h"

namespace Zyl::Analytics {
namespace {

using namespace testing;

class AnalyticsTest : public BridgeFixture {
 protected:
  AnalyticsTest() {
    Nimbra::GeneralAnalytics::Initialize();
    Nimbra::GameAnalytics::Initialize({}, nullptr);
    // Initialization may make plugin calls of its own; dropping them here lets a test's first
    // expectation see just what the test sent.
    plugin->TakeCalls();
  }

  static std::string Named(std::string_view event, std::string_view json) {
    return fmt::format(R"(Analytics.logEvent("firebase", "{}", {}))", event, json);
  }

  void ExpectSent(std::string_view event, std::string_view json, std::string_view method, std::string_view arguments) {
    // ElementsAre fixes both the number of calls and their order, so a missing, extra or swapped
    // call fails. The doubled braces come out of fmt as a literal {}.
    EXPECT_THAT(plugin->TakeCalls(),
                ElementsAre(Named(event, json), fmt::format("GameAnalytics.{}({}, {{}}, false)", method, arguments)));
  }

  void ExpectDesign(std::string_view event, std::string_view json, const std::string& id) {
    ExpectSent(event, json, "addDesignEvent", '"' + id + '"');
  }
};

TEST_F(AnalyticsTest, MoneyResourcesAndProgressReachBothServices) {
  // The price is passed in whole units and sent in hundredths: 0.99 becomes 99 for both services.
  Buissness::NewEvent(CardType::shop, Place::gemPack, "gems_1", "EUR", 0.99f);
  ExpectSent("Business", R"({"cardType":"shop","itemType":"gemPack","itemId":"gems_1","currency":"EUR","amount":99})",
             "addBusinessEvent", R"("EUR", 99, "gemPack", "gems_1", "shop")");
  // The flow is a word in the JSON but a number for GameAnalytics: 2 for a sink, 1 for a source.
  Resource::Sink(Place::first_session, "key", ResourceCurrency::goldKey, 50);
  ExpectSent(
      "Resources",
      R"({"flowType":"sink","itemType":"first_session","itemId":"key","resourceCurrency":"goldKey","amount":50})",
      "addResourceEvent", R"(2, "goldKey", 50f, "first_session", "key")");
  Progression::NewEvent(ProgressionStatus::Complete, "chapter_1", "boss_2", "", 4);
  ExpectSent(
      "Progression",
      R"({"progressionStatus":"complete","progression01":"chapter_1","progression02":"boss_2","progression03":"","value":4})",
      "addProgressionEventWithScore", R"(2, "chapter_1", "boss_2", "", 4d)");
}

TEST_F(AnalyticsTest, DesignEventsKeepTheFormsThatTheReportsRelyOn) {
  using namespace Design;
  Mission(MissionCatergory::ServerLaunch, Varrow::MissionType::Open_Chest, "3");
  ExpectDesign("Mission", R"({"type":"serverlaunch","taskId":"open_chest","targetValue":"3"})",
               "Mission:serverlaunch:open_chest:3");
  DailyReward(DailyRewardCatergory::RookieLogin, 2);
  ExpectDesign("Mission", R"({"type":"rookielogin","day":"2"})", "DailyReward:rookielogin:2");
  // The flag is written true in the JSON and True in the design id.
  Tutorial(Varrow::GameFeature::GoldPiggy, Varrow::TutorialStep::Step2, true);
  ExpectDesign("Tutorial", R"({"feature":"goldpiggy","step":"step2","complete":"true"})",
               "Tutorial:goldpiggy:step2:True");
  // The id puts the install day first, the reverse of the parameters, hence 9:4.
  StartSession(/*chapterNumber=*/4, /*installDay=*/9);
  ExpectDesign("StartSession", R"({"installDay":9,"chapterNumber":4})", "StartSession:9:4");
  SkipIntroVideo(1.25f);
  ExpectDesign("SkipVideoIntro", R"({"playTime":1.25})", "SkipVideoIntro:1.25");
  RateUs(5);
  ExpectDesign("Rate", R"({"rateValue":5})", "Rate:5");
  PlayerLevelUp(7);
  ExpectDesign("PlayerLevelUp", R"({"levelNumber":7})", "PlayerLevelUp:7");
  PlayerEvolve("e");
  ExpectDesign("PlayerEvolve", R"({"evolveId":"e"})", "PlayerEvolve:e");
  PlayerUpgrade("u");
  ExpectDesign("PlayerUpgrade", R"({"upgradeId":"u"})", "PlayerUpgrade:u");
}

TEST_F(AnalyticsTest, AUniqueEventIsSentOnceARun) {
  // The repeated "open" is dropped, and the default provider sends to Firebase alone, so three
  // requests leave two calls.
  for (const char* name : {"open", "closed", "open"}) Design::NewUniqueEvent(Provider::Default, name);
  EXPECT_THAT(plugin->TakeCalls(), ElementsAre(Named("open", "{}"), Named("closed", "{}")));
}

TEST_F(AnalyticsTest, TheConsoleSendsTestEvents) {
  using Quorvel::ConsoleCommands::Run;
  AddConsoleCommands();
  // One command sends a source and a sink, each to both services, which makes four calls.
  Run("event res");
  EXPECT_THAT(plugin->TakeCalls(),
              ElementsAre(HasSubstr("source"), HasSubstr("(1, "), HasSubstr("sink"), HasSubstr("(2, ")));
  Run("event prog FAIL a b c");
  EXPECT_THAT(plugin->TakeCalls(), ElementsAre(_, HasSubstr(R"((3, "a", "b", "c", 0d)")));
  // An unknown status is reported as an error that quotes it, and no progression event goes out.
  Run("event prog nonsense a b c");
  EXPECT_THAT(plugin->TakeCalls(), Each(Not(HasSubstr("Progression"))));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nonsense")));
}

}  // namespace
}  // namespace Zyl::Analytics

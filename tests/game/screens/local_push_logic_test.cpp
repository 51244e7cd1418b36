/*
 * Checks which notifications the game leaves with the phone when it is paused, and what a tapped
 * one sets off at the next start. A fake plugin supplies the remote record and notes the analytics
 * calls, while a fake phone holds the pending notifications and the launch data. The record and
 * the launch data must be in place before the services start, so the tests write them first. The
 * shop tests go through a whole boot to see where a tapped notification leads.
 */
#include "game/screens/notifications/local_push_logic.h"

#include "engine/canvas/scroll_view.h"
#include "engine/platform/settings.h"
#include "engine/runtime/application.h"
#include "game/data/app_events.h"
#include "game/data/app_ids.h"
#include "game/framework/device/mobile_notification.h"
#include "game/framework/localization/local_kit.h"
#include "game/framework/runtime/console_commands.h"
#include "game/framework/runtime/loader.h"
#include "game/framework/runtime/timer.h"
#include "game/profile/profile.h"
#include "game/services/bridge/general_analytics.h"
#include "support/fake_phone.h"
#include "support/fake_plugin.h"
#include "support/game_test.h"
#include "support/menu_test.h"

namespace {

using namespace testing;
using namespace Quorvel;
using namespace Varrow;

class LocalPush : public GameTest {
 protected:
  // Brings up the services by hand, without a boot. The remote record goes into the plugin before
  // analytics and the push logic initialize.
  void Start(const std::string& remote = "") {
    plugin->results["RemoteConfig.getRemoteConfigValue"] = remote;
    Localization::LocalKit::Load();
    Nimbra::GeneralAnalytics::Initialize();
    Loader::Create();
    MobileNotification::Initialize();
    Zyl::LocalPushLogic::Initialize();
    RunFrames(5);
  }

  // As "id delay title".
  std::vector<std::string> Pending() {
    std::vector<std::string> pending;
    for (const auto& each : Phone().pendingNotifications) {
      // The delay comes from the intent's own JSON, not from a clock time, so the expected lists
      // hold exact seconds.
      const Json data = Json::Parse(each.intentData);
      pending.push_back(fmt::format("{} {} {}", data["id"].Dump(), data["delayTime"].Dump(), each.title));
    }
    return pending;
  }

  // Pausing schedules and resuming clears, so the list is copied before the game resumes. The
  // check in between proves that nothing stays pending while the game runs.
  std::vector<std::string> PendingInAPause() {
    Application::SetPaused(true);
    std::vector<std::string> pending = Pending();
    Application::SetPaused(false);
    EXPECT_THAT(Pending(), IsEmpty());
    return pending;
  }

  std::shared_ptr<FakePlugin> plugin = FakePlugin::Install();
};

// With 1000 s left of the day the daily reward comes at 1000 + 43200 = 44200, then gems and coins
// 14400 s apart. With -40000 that sum would be 3200, so the floor of 21600 holds instead and the
// other two keep their gaps behind it: 36000 and 50400. A finished patrol is held to the same
// floor.
TEST_F(LocalPush, TheEventsFollowTheDayAndThePatrolButNeverComeSoon) {
  Start(R"({"notifications": 0, "items": []})");
  Timer::Set(App::TimerIds::Daily, 1000);
  Timer::Set(App::TimerIds::PatrolClaimDuration, 30000);
  EXPECT_THAT(PendingInAPause(),
              ElementsAre("0 7200 Fully rested", "0 259200 The weeds are winning", "1 44200 Daily reward",
                          "2 58600 Free gems", "3 73000 Free coins", "4 30000 Patrol is full"));
  Timer::Set(App::TimerIds::Daily, -40000);
  Timer::Set(App::TimerIds::PatrolClaimDuration, 0);
  EXPECT_THAT(PendingInAPause(), ElementsAre("0 7200 Order up!", "0 259200 Still hungry", "1 21600 Daily reward",
                                             "2 36000 Free gems", "3 50400 Free coins", "4 21600 Patrol is full"));
}

// The stored counter picks the text modulo their number: 7 % 3 = 1 gives "come_back", 8 % 3 = 2
// gives "no_key", which has no translation and shows nothing, and 9 % 3 = 0 gives "Plain". The
// item with a delay of 5 s never shows.
TEST_F(LocalPush, RemoteTextsTakeTurnsAndThoseThatCannotBeShownAreSkipped) {
  WriteAsset("LocalKit/push.json", R"({"@type": "StringTable", "come_back": ["Translated|Come back"]})");
  Settings::SetInt("LocalPush.Notif.1.Index", 7);
  Start(R"({"notifications": 1, "items": [
    {"delaySeconds": 5, "texts": ["Too|soon"]}, {"delaySeconds": 60, "texts": ["Plain|text", "come_back", "no_key"]}]})");
  EXPECT_THAT(PendingInAPause(), ElementsAre("0 60 Translated"));
  EXPECT_THAT(PendingInAPause(), IsEmpty());
  EXPECT_THAT(PendingInAPause(), ElementsAre("0 60 Plain"));
  // Counters advance at each pause even where nothing was scheduled, so three pauses leave these
  // at 3.
  for (const char* counter : {"0.Index", "DailyReward", "ShopGemPack", "ShopCoinPack", "PatrolMax"}) {
    EXPECT_EQ(Settings::GetInt(std::string("LocalPush.Notif.") + counter), 3) << counter;
  }
}

// Items that are no list cost one logged error, and the six usual notifications are still
// scheduled.
TEST_F(LocalPush, AnUnreadableRemoteRecordChangesNothing) {
  Start(R"({"notifications": 1, "items": 7})");
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  EXPECT_THAT(PendingInAPause(), SizeIs(6));
}

// The last four characters stay readable. The second check covers each logged line, so the key may
// not slip out elsewhere either.
TEST_F(LocalPush, TheRemoteRecordIsLoggedWithItsSecretsMasked) {
  Start(R"({"notifications": 0, "items": [], "apiKey": "hushhush1234"})");
  EXPECT_THAT(Logged(), Contains(HasSubstr(R"("apiKey": "****1234")")));
  EXPECT_THAT(Logged(), Each(Not(HasSubstr("hush"))));
}

TEST_F(LocalPush, ATappedNotificationIsReportedAndActedOnOnce) {
  Phone().launchData = R"({"delayTime": 60, "id": 1, "title": "T", "body": "B"})";
  Start();
  EXPECT_THAT(plugin->TakeCalls(),
              Contains(R"(Analytics.logEvent("firebase", "notif_open", {"title":"T","delay":"60"}))"));
  // Raised twice, because the main sequence can complete again in one session while the tap must
  // be acted on once.
  for (int i = 0; i < 2; ++i) App::Events::OnMainSequenceCompleted.Raise();
  EXPECT_THAT(Logged(), Contains("[LocalPush]  Opened by notification... \nDailyReward, T").Times(1));
}

TEST_F(LocalPush, TheGamesOwnTestCommandAnswers) {
  Boot();
  ConsoleCommands::Run("game notif 1 9");
  // Nine seconds is refused and ten is accepted; this one is pending at once, without a pause.
  ConsoleCommands::Run("game notif 2 10");
  EXPECT_THAT(Pending(), ElementsAre("2 10 Test 2"));
  EXPECT_THAT(Logged(), Contains("Delay must be greater that 10s !"));
}

// The shop's two notifications lead to their packs: the coins at the bottom of the shop, the gems above them.
class ShopNotificationTest : public MenuTest {
 protected:
  // Launch data and the subscription must precede the boot. The first session then finds a battle
  // played and the shop unlocked, so the tap has somewhere to lead. Doubled braces are literal
  // ones for fmt.
  float OpenedAt(int id) {
    Phone().launchData = fmt::format(R"({{"delayTime": 60, "id": {}, "title": "T", "body": "B"}})", id);
    Profile::OnFirstSession.Subscribe([] {
      Profile::SetBattleCount(1);
      for (const GameFeature feature : {GameFeature::Evolve, GameFeature::ChapterChest, GameFeature::Battle,
                                        GameFeature::Shop, GameFeature::DailyShop}) {
        UnlockQuietly(feature);
      }
    });
    Boot();
    Await("State_Shop");
    RunSeconds(2);
    return Scene::Find("sections")->Get<ScrollView>()->NormalizedPosition();
  }
};

TEST_F(ShopNotificationTest, TheCoinPackOneOpensTheShopAtTheCoins) { EXPECT_NEAR(OpenedAt(3), 0, 0.02); }

// The lower bound is the coin test's tolerance, so the two landing places cannot be the same; the
// upper one keeps it off the top.
TEST_F(ShopNotificationTest, TheGemPackOneOpensTheShopAboveTheCoins) {
  const float position = OpenedAt(2);
  EXPECT_GT(position, 0.02);
  EXPECT_LT(position, 0.75);
}

}  // namespace

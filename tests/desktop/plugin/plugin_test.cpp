#include <fstream>
#include <thread>

#include "desktop/plugin/plugin_files.h"
#include "desktop/plugin/plugin_fixture.h"
#include "engine/core/strings.h"
#include "game/services/bridge/ad.h"
#include "game/services/bridge/game_analytics.h"
#include "game/services/bridge/game_services.h"
#include "game/services/bridge/general_analytics.h"
#include "game/services/bridge/google_ump.h"
#include "game/services/bridge/push_notification.h"
#include "game/services/bridge/utils.h"

namespace {

using namespace testing;
using namespace Nimbra;
using Fault = Plugin::Options::Fault;

class StandIn : public PluginFixture {
 protected:
  // A new root object reads the files anew, as after a restart.
  static Shared<Bridge::Object> Feature(const std::string& name) {
    // The name completes a method of the root object: "Billing" calls `getBilling`.
    return Bridge::Create(Proxy::Proxy::kRootClass)->Call<Shared<Bridge::Object>>("get" + name);
  }

  // Takes whatever arguments a callback is given and notes only the label, so it fits callbacks of
  // different signatures.
  auto Hear(const std::string& what) {
    return [this, what](const auto&...) { heard.push_back(what); };
  }
  std::vector<std::string> Heard() {
    RunFrames();
    return std::exchange(heard, {});
  }

  std::vector<std::string> heard;
};

TEST_F(StandIn, AnAdIsReportedThenPaidForByItsProviderThenClosed) {
  Install();
  Ad::Initialize(Ad::Builder().SetRewarded(Ad::Provider::AppLovin, "").SetAppOpen(Ad::Provider::LevelPlay, ""),
                 Hear("ready"));
  Ad::OnAdAction().Subscribe([&](const auto& action) { heard.push_back(action.type); });
  Ad::OnAdMobImpressionRevenue().Subscribe(Hear("admob"));
  Ad::OnAppLovinMaxImpressionRevenue().Subscribe(Hear("applovin"));
  Ad::OnLevelPlayImpressionRevenue().Subscribe(Hear("levelplay"));
  // Nothing is answered inside the call itself; "ready" comes once frames run.
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_THAT(Heard(), ElementsAre("ready"));
  EXPECT_TRUE(Ad::Rewarded::IsLoaded());

  const auto closed = [&](bool shown, bool rewarded) { heard.push_back(fmt::format("{} {}", shown, rewarded)); };
  Ad::Rewarded::Show(closed, "shop", "data");
  // The order matters: the action, then the revenue from the provider set for this format, then
  // the closing with its shown and rewarded flags.
  EXPECT_THAT(Heard(), ElementsAre("rewarded", "applovin", "true true"));
  Ad::AppOpen::Show(Hear("closed"), "start");
  EXPECT_THAT(Heard(), ElementsAre("app_open", "levelplay", "closed"));
  // Set to catch a closing, which showing a banner must not report.
  NimbraReceiver::Slots().onAdClosed = Hear("closed");
  Ad::Banner::ShowAtBottom("menu");
  // The builder named no provider for banners, and their revenue comes through AdMob.
  EXPECT_THAT(Heard(), ElementsAre("banner_bottom", "admob"));
  host->options.answers["OnAdClosed"] = Fault::fail;
  Ad::Rewarded::Show(closed, "shop", "");
  // A failed ad still calls back, so that the caller is not left waiting, but no revenue is
  // reported for it.
  EXPECT_THAT(Heard(), ElementsAre("rewarded", "false false"));
}

TEST_F(StandIn, GameServicesAnswerOnceSignedInAndKeepTheirSaves) {
  Install();
  const auto info = [&](const auto& record) { heard.push_back(record.success ? "yes" : "no"); };
  GameServices::GetPlayerInfo(info);
  GameServices::GetServerSideParams(info);
  // Before the sign-in both calls are still answered, with a failure.
  EXPECT_THAT(Heard(), ElementsAre("no", "no"));
  GameServices::Initialize(Hear("signed in"));
  GameServices::GetPlayerInfo(info);
  GameServices::GetServerSideParams(info);
  EXPECT_THAT(Heard(), ElementsAre("signed in", "yes", "yes"));
  // The slot's name holds a path step, and the same name has to find the save again below.
  GameServices::Save("../slot", "level 3", "", [&](bool saved) { heard.push_back(saved ? "saved" : "lost"); });
  EXPECT_THAT(Heard(), ElementsAre("saved"));

  const Shared<Bridge::Object> restarted = Feature("PlayServices");
  restarted->Call("signIn");
  NimbraReceiver::Slots().onGameServiceLoadData = [&](const std::string& data) { heard.push_back(data); };
  restarted->Call("load", "../slot");
  // The sign-in on the new object reaches the handler given to `Initialize` above, so it is heard
  // a second time.
  EXPECT_THAT(Heard(), ElementsAre("signed in", "level 3"));
}

TEST_F(StandIn, ConsentNeedsTheFormOnlyInTheEea) {
  Install();
  const auto result = [&](const GoogleUmp::ConsentResults& results) {
    heard.push_back(results.success ? "yes" : "no");
  };
  GoogleUmp::RequestConsentInfoUpdate(result, GoogleUmp::DebugGeography::Other, "", false);
  EXPECT_THAT(Heard(), ElementsAre("yes"));
  EXPECT_TRUE(GoogleUmp::CanRequestAds());
  GoogleUmp::RequestConsentInfoUpdate(nullptr, GoogleUmp::DebugGeography::Eea, "", false);
  // The requirement holds as soon as the update is requested, with no frame run in between.
  EXPECT_FALSE(GoogleUmp::CanRequestAds());
  EXPECT_TRUE(GoogleUmp::IsPrivacyOptionsRequired());
  GoogleUmp::LoadAndShowConsentFormIfRequired(result);
  EXPECT_THAT(Heard(), ElementsAre("yes"));
  // Asked of a new root object, so the consent must have reached the file.
  EXPECT_TRUE(Feature("ConsentManager")->Call<bool>("canRequestAds"));
  GoogleUmp::ResetConsentInformation();
  EXPECT_FALSE(GoogleUmp::CanRequestAds() || GoogleUmp::IsPrivacyOptionsRequired());
}

TEST_F(StandIn, OptionsSetRemoteValuesInjectMessagesAndSpoilAnswers) {
  Install(R"({
    "remoteConfig": {"update": "2"}, "delaySeconds": 1,
    "answers": {"OnRateAppResult": "delay", "OnFcmTokenReceived": "repeat"},
    "inject": [{"message": "OnFcmMessageReceived", "payload": "{\"title\": \"Hi\"}", "afterSeconds": 3, "fromThread": true}]
  })");
  GeneralAnalytics::Initialize();
  // The option is the text "2", and the fallback's type makes it a number. A key that the options
  // lack gives the fallback itself, as on the next line.
  EXPECT_EQ(GeneralAnalytics::RemoteConfig::Get("update", 0), 2);
  EXPECT_EQ(GeneralAnalytics::RemoteConfig::Get("notifications", "none"), "none");

  PushNotification::SetMessageReceivedCallback([&](const auto& message) { heard.push_back(message.title); });
  Utils::ShowRateUs(Hear("rated"));
  PushNotification::GetToken(Hear("token"));
  GeneralAnalytics::RemoteConfig::Fetch([&](const std::string& keys) { heard.push_back(keys); }, nullptr);
  // The repeated token comes twice, while the rating waits for its one second and the message for
  // its three.
  EXPECT_THAT(Heard(), ElementsAre("token", "token", "update"));
  host->options.answers["OnRemoteConfigFetched"] = Fault::fail;
  GeneralAnalytics::RemoteConfig::Fetch(nullptr, Hear("not fetched"));
  RunSeconds(3.1);
  // The changed fault takes effect without a new install, and only the failure callback is called.
  // The rest follows by time: the rating after one second, then the message after three, sent from
  // another thread. The 3.1 seconds run just past the last.
  EXPECT_THAT(Heard(), ElementsAre("not fetched", "rated", "Hi"));
}

TEST_F(StandIn, MalformedOptionsAreReportedAndIgnoredAsAWhole) {
  // The last text has a good `remoteConfig` beside a bad `purchase`: taking over the good half
  // would leave an entry behind.
  for (const char* text : {"{", "[]", R"({"remoteConfig": {"update": "2"}, "purchase": "maybe"})"}) {
    const size_t lines = Logged().size();
    Install(text);
    EXPECT_THAT(host->options.remoteConfig, IsEmpty());
    // Exactly one line more, so a bad file is neither passed over in silence nor reported twice.
    ASSERT_EQ(Logged().size(), lines + 1) << text;
    EXPECT_THAT(Logged().back(), HasSubstr("options.json is ignored"));
  }
}

// Its files may hold what the plug-in sends, secrets among them; the report of one that is spoilt shows none.
TEST_F(StandIn, ABrokenFileIsReportedWithoutItsSecrets) {
  // The first two are valid JSON with a value of the wrong type, the last two break the syntax,
  // inside a string and at a bare word. Each kind of error could quote the value it stopped at.
  const char* const texts[] = {
      R"({"remoteConfig": {"auth_code": 98765432109876}})",
      R"({"inject": [{"message": "OnPurchaseResult", "afterSeconds": "{\"token\": \"hushhush1234\"}"}]})",
      R"({"inject": [{"message": "OnPurchaseResult", "payload": "{\"token\": \"hushhush1234)",
      R"({"remoteConfig": {"Token": hushhush1234}})",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    Install(text);
    // Looks for the beginnings of the values, so that an excerpt cut short is found too.
    EXPECT_THAT(Logged().back(),
                AllOf(HasSubstr("options.json is ignored"), Not(HasSubstr("hush")), Not(HasSubstr("98765432"))));
  }
}

TEST_F(StandIn, RefusesUnknownMethodsAndWrongArguments) {
  Install();
  // Four refusals: an unknown feature, an unknown method, a missing argument, and one that does
  // not fit the method.
  EXPECT_THROW(Feature("Weather"), Bridge::Error);
  EXPECT_THROW(Feature("Billing")->Call("refund", "token"), Bridge::Error);
  EXPECT_THROW(Feature("Billing")->Call("consume"), Bridge::Error);
  EXPECT_THROW(Feature("RemoteConfig")->Call("setRemoteConfigMinimumFetchInterval", 60), Bridge::Error);
}

TEST_F(StandIn, AnalyticsReachTheirFileWithoutSecrets) {
  using namespace GameAnalytics;
  Install();
  Initialize(Builder("game", "the-secret-key"), Hear("ready"));
  EXPECT_THAT(Heard(), ElementsAre("ready"));
  AddBusinessEvent("USD", 99, "shop", "gems", "cart");
  AddBusinessEventWithReceipt("USD", 99, "shop", "gems", "cart", "the-secret-receipt", "store", "the-secret-signature");
  AddResourceEvent(ResourceFlowType::Sink, "gem", 5, "shop", "crate");
  AddProgressionEvent(ProgressionStatus::Start, "a", "b", "c");
  AddProgressionEventWithScore(ProgressionStatus::Fail, "a", "b", "c", 7);
  AddDesignEvent("tap");
  AddDesignEventWithValue("tap", 1);
  AddAdEvent(AdAction::Show, AdType::Video, "sdk", "shop");
  // Joined at once, which fixes this line's place among the others. It comes from another thread
  // and holds a byte that is not valid UTF-8, and must be written all the same.
  std::thread([] { Log::Warning("from afar, and not UTF-8: \xff"); }).join();
  GeneralAnalytics::Initialize();
  GeneralAnalytics::TrackRevenue(GeneralAnalytics::Provider::Default, "sale", 0.99, "USD");

  const std::string file = FileText("analytics.jsonl");
  const std::vector<std::string> lines = Strings::Split(file, '\n', Strings::EmptyPieces::Drop);
  ASSERT_THAT(lines, SizeIs(11));
  EXPECT_EQ(lines[6], R"({"object":"GameAnalytics","method":"addDesignEvent","arguments":["tap","{}",false]})");
  EXPECT_THAT(lines[9], HasSubstr("from afar"));
  // The key, the receipt and the signature all begin with these words, so one search covers the
  // three.
  EXPECT_THAT(file, Not(HasSubstr("the-secret")));
}

TEST_F(StandIn, TheAnalyticsFileIsBounded) {
  Install();
  const Shared<Bridge::Object> analytics = Feature("Analytics");
  const std::string filler(Plugin::Host::kMostAnalyticsBytes / 10, 'x');
  // Each event is a little over a tenth of the limit, so 25 make more than two and a half files.
  // The old file therefore has to be replaced, not added to, while the newest event stays in the
  // current one.
  for (int i = 0; i < 25; ++i) analytics->Call("logEvent", "firebase", fmt::format("event{}", i), filler);
  EXPECT_THAT(FileText("analytics.jsonl"), HasSubstr("event24"));
  for (const char* name : {"analytics.jsonl", "analytics.old.jsonl"}) {
    EXPECT_LE(FileText(name).size(), Plugin::Host::kMostAnalyticsBytes);
  }
}

// A record with one number, so that a text in its place is valid JSON that still does not fit.
struct Tally {
  void Describe(Fields& fields) { fields("count", count); }

  int count = 0;
};

// A file that cannot be read may hold a paid order that is not finished: the next write keeps it aside.
TEST_F(StandIn, AFileThatCannotBeReadIsKeptAsideBeforeItIsWrittenOver) {
  namespace fs = std::filesystem;
  const std::pair<const char*, std::function<void(const fs::path&)>> damage[] = {
      {"cut", [](const fs::path& file) { std::ofstream(file) << R"({"count": 1)"; }},
      {"zeros", [](const fs::path& file) { std::ofstream(file) << std::string(64, '\0'); }},
      {"of another shape", [](const fs::path& file) { std::ofstream(file) << R"({"count": "many"})"; }},
      {"a folder", [](const fs::path& file) { fs::create_directories(file / "inside"); }},
      {"a link to itself", [](const fs::path& file) { fs::create_symlink(file, file); }},
  };
  for (const auto& [what, spoil] : damage) {
    SCOPED_TRACE(what);
    const fs::path file = folder / "store.json";
    // Clears what the round before left, which may be a folder or a link rather than a file.
    fs::remove_all(file);
    fs::remove_all(folder / "store.json.damaged");
    spoil(file);
    // Looks at the entry itself without following it, as a link to itself leads nowhere.
    const auto before = fs::symlink_status(file).type();
    std::error_code unreadable;
    // Only a regular file has text to compare later. The error code keeps the endless link from
    // throwing here.
    const std::string text = fs::is_regular_file(file, unreadable) ? FileText("store.json") : "";

    // A failed read gives the record's defaults and no error, so the caller alone cannot tell
    // damage from a fresh start.
    EXPECT_EQ(Plugin::ReadRecord<Tally>(file).count, 0);
    ASSERT_TRUE(Plugin::WriteJson(file, ToJson(Tally{2})));
    EXPECT_EQ(Plugin::ReadRecord<Tally>(file).count, 2);
    // The same type as before shows that the entry itself was kept: a folder stays a folder and a
    // link a link.
    EXPECT_EQ(fs::symlink_status(folder / "store.json.damaged").type(), before);
    if (!text.empty()) {
      EXPECT_EQ(FileText("store.json.damaged"), text);
    }
    EXPECT_THAT(Logged(), Contains(HasSubstr("store.json.damaged")));
  }
}

TEST_F(StandIn, TheSavesInTheCloudAreKeptAsideWhenTheirFileIsDamaged) {
  std::ofstream(folder / "cloud.json") << "{\"slot\": ";
  Install();
  GameServices::Initialize({});
  // Lets the sign-in be answered before the save is asked for.
  RunFrames();
  GameServices::Save("slot", "level 3", "", {});
  RunFrames();
  EXPECT_EQ(FileText("cloud.json.damaged"), "{\"slot\": ");
  EXPECT_THAT(FileText("cloud.json"), HasSubstr("level 3"));
}

}  // namespace

// No secret that the plug-in sends reaches the log or the analytics error events, whatever its key is called, whatever
// kind of value it is, and however badly the message around it is made.
#include "engine/assets/fields.h"
#include "engine/platform/platform.h"
#include "game/services/bridge/ad.h"
#include "game/services/bridge/billing.h"
#include "game/services/bridge/bridge_fixture.h"
#include "game/services/bridge/game_analytics.h"
#include "game/services/bridge/game_analytics_builder.h"
#include "game/services/bridge/game_services.h"
#include "game/services/bridge/general_analytics.h"
#include "game/services/bridge/jsoner.h"
#include "game/services/bridge/secrets.h"
#include "support/plugin_requests.h"

namespace Nimbra {
namespace {

using namespace testing;

// The messages that carry a text, each of which some facade reads.
constexpr const char* kMessages[] = {
    "OnAdClosed",
    "OnRemoteConfigFetched",
    "OnRemoteConfigFetchFailed",
    "OnSignInResult",
    "OnPlayerInfoResult",
    "OnServerSideParamsResult",
    "OnSaveResult",
    "OnLoadResult",
    "OnRateAppResult",
    "OnPurchaseResult",
    "OnSkuDetailsResult",
    "OnPurchasesResult",
    "OnBillingInitializationResult",
    "OnConsumeOrAcknowledgeResult",
    "OnRequestConsentInfoUpdateResult",
    "OnConsentFormDismissed",
    "OnRestorePurchasesSuccess",
    "OnFcmTokenReceived",
    "OnFcmMessageReceived",
    "OnATTAuthorizationResult",
    "OnAdAction",
    "OnAdMobImpressionRevenue",
    "OnAppLovinMaxImpressionRevenue",
    "OnLevelPlayImpressionRevenue",
};

// The secret words as the records name them, and in other spellings.
constexpr const char* kSecretKeys[] = {
    "token",
    "Token",
    "TOKEN",
    "purchase_token",
    "iosReceipt",
    "ios_receipt",
    "IOS-RECEIPT",
    "androidSignature",
    "android-signature",
    "iosSignature",
    "auth_code",
    "auth-code",
    "AUTH_CODE",
    "androidAuthCode",
    "Auth Code",
    "secretKey",
    "secret_key",
    "game-key",
    "password",
    "user_password",
    "API-KEY",
    "privateKey",
    "storeKey",
    // The other common words of secrets, each in several spellings.
    "authorization",
    "Authorization",
    "proxy-authorization",
    "credential",
    "credentials",
    "userCredentials",
    "accessKey",
    "access_key",
    "AWS_ACCESS_KEY_ID",
    "sessionKey",
    "session_key",
    "session_id",
    "sessionId",
    "SESSION-ID",
    "cookie",
    "Set-Cookie",
    "passwd",
    "db_passwd",
    "pwd",
    "PWD",
    "licenseKey",
    "license_key",
    "passphrase",
    "Pass Phrase",
    "passcode",
    "bearer",
    "encryptionKey",
    "master_key",
    "signingKey",
    "auth-key",
    "jwt",
    "JWT",
};

// A value, as it is written after the key, and what of it must never be seen. Those below the line make the reader
// throw whatever the record.
struct Value {
  const char* json;
  const char* hidden;
};
constexpr Value kValues[] = {
    {R"("hushhush1234")", "hush"},
    {"98765432109876", "98765432"},
    {"-98765432.109876", "98765432"},
    {"9.8765432109876e+30", "8765432"},
    {R"(["hushhush1234"])", "hush"},
    {R"({"a":{"b":"hushhush1234"}})", "hush"},
    {R"("hush\u0068ush1234")", "hush"},
    {R"("{\"nested\":\"hushhush1234\"}")", "hush"},
    // malformed
    {"hushhush1234", "hush"},
    {"hush hush 1234", "hush"},
    {"98765432109876abc", "98765432"},
    {"98765432109876e99999", "98765432"},
    {"-98765432109876E+99999", "98765432"},
    {R"({"a":"hushhush1234")", "hush"},
    {R"("hushhush1234)", "hush"},
};

class MaskingTest : public BridgeFixture {
 protected:
  MaskingTest() {
    for (const LogKind kind : EnumValues<LogKind>()) Log::SetTraces(kind, false);
    GameServices::Initialize([](bool) {});
    GeneralAnalytics::Initialize();
    Ad::Initialize({}, [] {});
    GameAnalytics::Initialize(GameAnalytics::Builder(), nullptr);
    Deliver("OnAdInitialized");
    Deliver("OnGameAnalyticsInitialized");
    // The ad messages also go on, as they came, to the analytics service.
    GameAnalytics::SubscribeAdEventTracking();
    GameAnalytics::SubscribeAdMobImpressions();
    GameAnalytics::SubscribeMaxImpressions();
    GameAnalytics::SubscribeIronSourceImpressions();
    Deliver("OnBillingInitializationResult", R"({"success":"true"})");
    plugin->TakeCalls();
    listener = Log::Listen([this](const Log::Entry& entry) { lines.emplace_back(entry.text); });
  }
  ~MaskingTest() override {
    Log::StopListening(listener);
    TakeErrors();  // bad answers are logged as such
  }

  // Every line logged and every call made to the plug-in since the last time, error events among them.
  std::vector<std::string> Seen() {
    std::vector<std::string> seen = std::exchange(lines, {});
    for (std::string& call : plugin->TakeCalls()) seen.push_back(std::move(call));
    return seen;
  }

  std::vector<std::string> lines;
  Log::ListenerId listener;
};

TEST_F(MaskingTest, NoSecretOfAnyMessageReachesTheLogOrTheErrorEvents) {
  int thrown = 0;
  for (const char* message : kMessages) {
    for (const char* key : kSecretKeys) {
      for (const auto& [value, hidden] : kValues) {
        const std::string member = fmt::format(R"("{}":{})", key, value);
        // At the top, in a list, and in a message carried as a text; then the whole of it as a text.
        const std::string payload =
            fmt::format(R"({{"success":"true","status":"purchased",{},"result":[{{"sku":"gems_1",{}}}],"payload":{}}})",
                        member, member, Json(fmt::format("{{{}}}", member)).Dump());
        for (const std::string& sent : {payload, Json(payload).Dump()}) {
          SCOPED_TRACE(message + (" " + sent));
          AskThePluginEverything();
          Seen();
          Deliver(message, sent);
          const std::vector<std::string> seen = Seen();
          EXPECT_THAT(seen, Each(Not(HasSubstr(hidden))));
          thrown += static_cast<int>(std::ranges::count_if(
              seen, [](const std::string& line) { return line.starts_with("GameAnalytics.addErrorEvent(5"); }));
          if (HasFailure()) return;
        }
      }
    }
  }
  EXPECT_GT(thrown, 1000);  // the readers did throw, and their errors went out as events
}

// What the game saves through the plug-in, and the values it asks the plug-in for, are logged as masked as what the
// plug-in sends of itself.
TEST_F(MaskingTest, WhatTheGameSavesOrAsksForIsLoggedMasked) {
  const std::string secret = R"({"token":"hushhush1234","auth-code":98765432109876})";
  plugin->results["GameAnalytics.getRemoteConfigsValueAsString"] = secret;
  EXPECT_EQ(GameAnalytics::GetRemoteConfigsValueAsString("key", ""), secret);
  Deliver("OnSignInResult", "true");
  GameServices::Save("slot", secret, "", {});
  EXPECT_THAT(plugin->TakeCalls(), Contains(HasSubstr("hushhush1234")));  // the save gets it whole
  EXPECT_THAT(lines, Contains(AllOf(HasSubstr("****1234"), HasSubstr("****9876"))).Times(2));
  EXPECT_THAT(lines, Each(AllOf(Not(HasSubstr("hush")), Not(HasSubstr("98765432")))));

  // A value that is no JSON is a secret whole under a key that names one.
  lines.clear();
  plugin->results["GameAnalytics.getRemoteConfigsValueAsString"] = "hushhush5678";
  EXPECT_EQ(GameAnalytics::GetRemoteConfigsValueAsString("ads_api_key", ""), "hushhush5678");
  plugin->results["GameAnalytics.getRemoteConfigsValueAsString"] = "shop_v2";
  EXPECT_EQ(GameAnalytics::GetRemoteConfigsValueAsString("shop_layout", ""), "shop_v2");
  EXPECT_THAT(lines, Contains(AllOf(HasSubstr("****5678"), HasSubstr("ads_api_key"))));
  EXPECT_THAT(lines, Contains(HasSubstr("shop_v2")));
  EXPECT_THAT(lines, Each(Not(HasSubstr("hush"))));
}

struct Owned {
  void Describe(Fields& fields) {
    fields("sku", sku);
    fields("token", token);
  }

  std::string sku;
  std::string token;
};

struct OwnedList {
  void Describe(Fields& fields) {
    fields("token", token);
    fields("result", result);
  }

  std::string token;
  std::vector<Owned> result;
};

// The reader names the place and the kind of a wrong value, and shows one that is no secret.
TEST_F(MaskingTest, TheReadersErrorShowsAWrongValueAsTheMaskingWould) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"token":98765432109876})", "token: expected a text, found \"****9876\""},
      {R"({"result":[{"sku":"a","token":false}]})", "result/0/token: expected a text, found false"},
      {R"({"result":[{"sku":7}]})", "result/0/sku: expected a text, found 7"},
      {R"({"result":"[{\"token\":\"hushhush1234\"}]"})",
       R"(result: expected a list, found "[{\"token\":\"****1234\"}]")"},
      {R"("{\"token\":\"hushhush1234\"}")", R"(expected an object, found "{\"token\":\"****1234\"}")"},
      {R"({"token":"hushhush1234)", "last read: '****1234'"},
      {R"({"token":98765432109876e99999})", "number overflow parsing '****9999'"},
  };
  for (const auto& [json, error] : cases) {
    SCOPED_TRACE(json);
    try {
      Jsoner::Read<OwnedList>(json);
      ADD_FAILURE() << "read";
    } catch (const JsonError& failure) {
      EXPECT_THAT(failure.what(), HasSubstr(error));
    }
  }
}

TEST_F(MaskingTest, ErrorEventsShowNoPathOfTheHome) {
  const std::string home = Platform::HomeFolder();
  ASSERT_FALSE(home.empty());
  Log::Warning(
      fmt::format("kept as {}/data/Profile.Data.damaged, not {}x/a nor {}.old, in {}.", home, home, home, home));
  Log::Error(R"(stored {"purchaseToken":"hushhush1234"})");
  EXPECT_THAT(plugin->TakeCalls(), ElementsAre(HasSubstr("kept as <home>/data/Profile.Data.damaged, not " + home +
                                                         "x/a nor " + home + ".old, in <home>."),
                                               HasSubstr("stored {'purchaseToken':'****1234'}")));
  TakeErrors();
}

}  // namespace
}  // namespace Nimbra

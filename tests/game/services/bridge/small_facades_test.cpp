/*
 * Runs the smaller plug-in facades through whole exchanges: a request goes out, a message is
 * delivered as its reply, and the caller's callback records the answer as text. The order of heard
 * therefore tells which request or message produced which answer. Failed calls and unreadable
 * replies are followed to the caller and to the error log, which each test empties by the number
 * it expects.
 */
#include "engine/core/format.h"
#include "game/services/bridge/app_tracking_transparency.h"
#include "game/services/bridge/bridge_fixture.h"
#include "game/services/bridge/game_services.h"
#include "game/services/bridge/google_ump.h"
#include "game/services/bridge/push_notification.h"
#include "game/services/bridge/utils.h"

namespace Nimbra {
namespace {

using namespace testing;

class SmallFacadesTest : public BridgeFixture {
 protected:
  // One generic callback for answers of different types: ToText turns a flag into "True" or
  // "False" and a record into its fields, so all of them fit in one list.
  auto Hear() {
    return [this](const auto& answer) { heard.push_back(ToText(answer)); };
  }

  std::vector<std::string> heard;
};

TEST_F(SmallFacadesTest, ReviewAndSharing) {
  // Both calls reach the plug-in, but the second callback takes the place of the first, which
  // fails the test if it is ever run.
  Utils::ShowRateUs([](bool) { FAIL() << "it was replaced"; });
  Utils::ShowRateUs(Hear());
  Deliver("OnRateAppResult", "true");
  EXPECT_THAT(heard, ElementsAre("True"));

  // The throwing call is still recorded, and its exception ends as one logged error instead of
  // reaching the caller, so ShareFile goes ahead.
  plugin->throwing = {"Sharing.shareText"};
  Utils::ShareText("hi");
  Proxy::ProxyUtils().ShareFile("a.png", "hi");
  EXPECT_THAT(plugin->TakeCalls(), ElementsAre("RateApp.show()", "RateApp.show()", R"(Sharing.shareText("hi"))",
                                               R"(Sharing.shareFile("a.png", "hi"))"));
  EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(SmallFacadesTest, TrackingIsAuthorisedOnTheNextFrame) {
  using namespace AppTrackingTransparency;
  EXPECT_EQ(GetTrackingAuthorizationStatus(), AuthorizationStatus::Authorized);
  // The answer waits for a frame even though the status is already known, so callers must not
  // count on it when the request returns. It comes out during the first Deliver below, ahead of
  // that message's own answer.
  RequestTrackingAuthorization(Hear());
  EXPECT_THAT(heard, IsEmpty());
  // The callback stays after it has answered, so one request hears later messages too. The status
  // word is matched whatever its case.
  for (const char* json : {R"({"status":"notDETERMINED"})", "garbled", R"({"status":"4"})"})
    Deliver("OnATTAuthorizationResult", json);
  EXPECT_THAT(heard, ElementsAre("Authorized", "NotDetermined", "Unknown"));
}

TEST_F(SmallFacadesTest, CloudSavesNeedTheLatestSignInToHaveSucceeded) {
  GameServices::Initialize(Hear());
  Deliver("OnSignInResult", "true");
  GameServices::Save("slot", "data", "mine", Hear());
  GameServices::Load("slot", Hear());
  Deliver("OnSaveResult", "true");
  Deliver("OnLoadResult", "data");

  // The sign-in callback given to Initialize stays, so it hears this second result as well. After
  // "false", Save and Load answer False and an empty text themselves, and the list of calls shows
  // neither reaching the plug-in a second time.
  GameServices::SignIn();
  Deliver("OnSignInResult", "false");
  GameServices::Save("slot", "data", "mine", Hear());
  GameServices::Load("slot", Hear());
  EXPECT_THAT(heard, ElementsAre("True", "True", "data", "False", "False", ""));
  EXPECT_THAT(plugin->TakeCalls(),
              ElementsAre("PlayServices.initialize()", R"(PlayServices.save("slot", "data", "Automated saved data"))",
                          R"(PlayServices.load("slot"))", "PlayServices.signIn()"));
}

TEST_F(SmallFacadesTest, APlayerRecordThatFailsIsAnsweredEmpty) {
  const auto onInfo = [this](const GameServices::PlayerInfo& info) {
    heard.push_back(Format("{0}:{1}", info.success, info.playerId));
    // An exception from the caller's own callback is treated like an unreadable record: the
    // callback is run again with an empty one. The good record thus gives "True:p" and then
    // "False:", and "garbled" gives the last "False:". A callback must be ready for that second
    // run.
    if (info.success) throw std::runtime_error("refused");
  };
  for (const char* json : {R"({"success":true,"playerId":"p"})", "garbled"}) {
    GameServices::GetPlayerInfo(onInfo);
    Deliver("OnPlayerInfoResult", json);
  }
  EXPECT_THAT(heard, ElementsAre("True:p", "False:", "False:"));
  EXPECT_THAT(TakeErrors(), SizeIs(2));
}

TEST_F(SmallFacadesTest, CodesAndTokensReachTheCallerButNotTheLog) {
  GameServices::GetServerSideParams([this](const auto& params) {
    heard.push_back(Format("{0} {1} {2}", params.androidAuthCode, params.iosSignature, params.iosTimestamp));
  });
  // 1800000000000 does not fit in 32 bits, so the timestamp needs a wider integer to come through
  // whole.
  Deliver("OnServerSideParamsResult",
          R"({"androidAuthCode":"hush-code","iosSignature":"hush-sign","iosTimestamp":1800000000000})");
  PushNotification::GetToken(Hear());
  PushNotification::SetMessageReceivedCallback(Hear());
  // The text breaks off inside the token. It gives one error and no answer, the callback stays for
  // the next message, and even this broken text must be masked in the log.
  Deliver("OnFcmTokenReceived", R"({"token":"hush-cut-short)");
  Deliver("OnFcmTokenReceived", R"({"success":"true","token":"hush-token"})");
  Deliver("OnFcmMessageReceived", R"({"title":"T","body":"B"})");
  EXPECT_THAT(heard, ElementsAre("hush-code hush-sign 1800000000000", "hush-token", "title:T body:B"));
  EXPECT_THAT(Logged(), Each(Not(HasSubstr("hush"))));
  EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(SmallFacadesTest, ConsentAnswersItsRecordOrTheFailureOfTheCall) {
  plugin->results = {{"ConsentManager.canRequestAds", true}};
  plugin->throwing = {"ConsentManager.showPrivacyOptionsForm", "ConsentManager.isPrivacyOptionsRequired"};
  GoogleUmp::RequestConsentInfoUpdate(Hear(), GoogleUmp::DebugGeography::Eea, "id", true);
  GoogleUmp::LoadAndShowConsentFormIfRequired(Hear());
  GoogleUmp::ResetConsentInformation();
  EXPECT_THAT(plugin->TakeCalls(), ElementsAre(R"(ConsentManager.requestConsentInfoUpdate("eea", "id", true))",
                                               "ConsentManager.loadAndShowConsentFormIfRequired()",
                                               "ConsentManager.resetConsentInformation()"));
  Deliver("OnRequestConsentInfoUpdateResult", R"({"success":true})");
  // An unreadable reply does not use up the waiting callback, so the next message still answers it
  // with error code 3.
  Deliver("OnConsentFormDismissed", "garbled");
  Deliver("OnConsentFormDismissed", R"({"error_code":3,"error_message":"late"})");
  // The call itself throws, so no message will follow; the failure is put into the record's
  // error_message and given to the callback instead.
  GoogleUmp::ShowPrivacyOptionsForm(Hear());
  EXPECT_THAT(heard, ElementsAre("success:True, error_code:0, error_message:",
                                 "success:False, error_code:3, error_message:late",
                                 EndsWith("error_message:ConsentManager.showPrivacyOptionsForm failed")));
  EXPECT_TRUE(GoogleUmp::CanRequestAds());
  EXPECT_FALSE(GoogleUmp::IsPrivacyOptionsRequired());
  EXPECT_THAT(TakeErrors(), SizeIs(2));
}

}  // namespace
}  // namespace Nimbra

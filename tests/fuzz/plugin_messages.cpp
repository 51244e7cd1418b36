// The plug-in's messages, through the receiver to every facade that reads them. Each line of the input is one message:
// its name, then after a space its text, which is mostly JSON. A line with no space is a message with no text.
#include <array>
#include <string_view>

#include "engine/core/strings.h"
#include "engine/runtime/application.h"
#include "fuzz/fuzz_support.h"
#include "game/services/bridge/ad.h"
#include "game/services/bridge/ad_builder.h"
#include "game/services/bridge/app_tracking_transparency.h"
#include "game/services/bridge/billing.h"
#include "game/services/bridge/game_services.h"
#include "game/services/bridge/general_analytics.h"
#include "game/services/bridge/google_ump.h"
#include "game/services/bridge/nimbra_receiver.h"
#include "game/services/bridge/push_notification.h"
#include "game/services/bridge/utils.h"
#include "support/fake_plugin.h"

namespace {

using namespace Nimbra;

constexpr double kFrame = 1.0 / 60;

std::shared_ptr<FakePlugin>& Plugin() {
  static std::shared_ptr<FakePlugin> plugin;
  return plugin;
}

// Every facade waits for its answer, so that each message reaches the code that reads it.
void AskEverything() {
  Billing::Initialize([](bool) {});
  Billing::StartPurchase("gems_1", [](Billing::PurchaseStatus, const Billing::PurchaseResult&) {});
  Billing::FinishPurchase(
      "token", [](bool, const std::string&) {}, true);
  Billing::GetSkuDetails([](bool, const std::vector<Billing::Detail>&) {}, {"gems_1", "no_ads"});
  Billing::GetPurchases([](bool, const std::vector<Billing::History>&) {});
  Ad::Rewarded::Show([](bool, bool) {}, "fuzz");
  Ad::RewardedInterstitial::Show([](bool, bool) {}, "fuzz");
  Ad::Interstitial::Show([](bool) {}, "fuzz");
  Ad::AppOpen::Show([](bool) {}, "fuzz");
  GameServices::GetPlayerInfo([](const GameServices::PlayerInfo&) {});
  GameServices::GetServerSideParams([](const GameServices::ServerSideParams&) {});
  GameServices::Save("slot", "data", "fuzz", [](bool) {});
  GameServices::Load("slot", [](const std::string&) {});
  GoogleUmp::RequestConsentInfoUpdate([](const GoogleUmp::ConsentResults&) {});
  GoogleUmp::LoadAndShowConsentFormIfRequired([](const GoogleUmp::ConsentResults&) {});
  AppTrackingTransparency::RequestTrackingAuthorization([](AppTrackingTransparency::AuthorizationStatus) {});
  PushNotification::GetToken([](const std::string&) {});
  PushNotification::SetMessageReceivedCallback([](const PushNotification::Message&) {});
  GeneralAnalytics::RemoteConfig::Fetch([](const std::string&) {}, [] {});
  Utils::ShowRateUs([](bool) {});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzzing::Start();
  Plugin() = FakePlugin::Install();
  NimbraReceiver::OnInitialize();
  GameServices::Initialize([](bool) {});
  GeneralAnalytics::Initialize();
  Ad::Initialize({}, [] {});
  Application::RunFrame(kFrame);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AskEverything();
  const std::string input = Fuzzing::Text(data, size);
  for (const std::string& line : Strings::Split(input, '\n')) {
    const size_t space = line.find(' ');
    if (space == std::string_view::npos) {
      FakePlugin::Send(line);
    } else {
      FakePlugin::Send(line.substr(0, space), line.substr(space + 1));
    }
  }
  Application::RunFrame(kFrame);
  Application::RunFrame(kFrame);
  Plugin()->TakeCalls();  // the stand-in writes down every request, which would otherwise pile up
  return 0;
}

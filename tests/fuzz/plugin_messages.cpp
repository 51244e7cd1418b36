// The plug-in's messages, through the receiver to every facade that reads them. Each line of the input is one message:
// its name, then after a space its text, which is mostly JSON. A line with no space is a message with no text.
// Every input starts from the same state: the ads and the shop ready, no ad up, the player signed out and no request
// waiting, which is also what each input must be able to return to.
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/runtime/application.h"
#include "fuzz/fuzz_support.h"
#include "game/services/bridge/ad.h"
#include "game/services/bridge/ad_builder.h"
#include "game/services/bridge/billing.h"
#include "game/services/bridge/game_services.h"
#include "game/services/bridge/general_analytics.h"
#include "game/services/bridge/nimbra_receiver.h"
#include "support/fake_plugin.h"
#include "support/plugin_requests.h"

namespace {

using namespace Nimbra;

constexpr double kFrame = 1.0 / 60;

std::shared_ptr<FakePlugin>& Plugin() {
  static std::shared_ptr<FakePlugin> plugin;
  return plugin;
}

void Deliver(std::string_view input) {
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
}

// Answers what is still open as a plug-in that gives up would, and drops the callbacks of this input, so that none of
// them hears the next. Then the game must run again as before any ad or purchase.
void Settle() {
  CallbackSlots& slots = NimbraReceiver::Slots();
  if (const CallbackSlots::Text close = std::exchange(slots.onAdClosed, nullptr)) {
    close(R"({"displayed":"false","reward_earned":"false"})");
  }
  if (const CallbackSlots::Text purchase = std::exchange(slots.onPurchaseResult, nullptr)) {
    purchase(R"({"status":"failed"})");
  }
  if (slots.onGameServiceSignInResult) slots.onGameServiceSignInResult(false);
  const auto drop = [](auto&... slot) { ((slot = nullptr), ...); };
  drop(slots.onRemoteConfigFetched, slots.onRemoteConfigFailed, slots.onGameServicePlayerInfoResult,
       slots.onGameServiceServerSideResult, slots.onGameServiceSaveResult, slots.onGameServiceLoadData,
       slots.onRateAppResult, slots.onSkuDetailsResult, slots.onPurchaseHistoryResult,
       slots.onConsumeOrAcknowledgeResult, slots.onRequestConsentInfoUpdateResult, slots.onConsentFormDismissed,
       slots.onRestorePurchasesSuccess, slots.onFcmTokenReceived, slots.onFcmMessageReceived,
       slots.onATTAuthorizationResult);
  NimbraReceiver::bannerBox = NimbraReceiver::kNoBanner;
  Application::RunFrame(kFrame);
  Plugin()->TakeCalls();  // the stand-in writes down every request, which would otherwise pile up

  if (Time::Scale() != 1) throw std::logic_error("the game stays slowed after its ads have closed");
  if (Audio::Paused()) throw std::logic_error("the sound stays paused after the ads have closed");
  if (NimbraReceiver::fullscreenBox)
    throw std::logic_error("the screen stays covered after the ads and the shop have answered");
  if (!Ad::IsInitialized() || Billing::IsNotInitialized())
    throw std::logic_error("a message made the ads or the shop forget they started");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzzing::Start();
  Plugin() = FakePlugin::Install();
  NimbraReceiver::OnInitialize();
  GameServices::Initialize([](bool) {});
  GeneralAnalytics::Initialize();
  Ad::Initialize({}, [] {});
  Billing::Initialize([](bool) {});
  Deliver("OnAdInitialized\nOnBillingInitializationResult {\"success\":\"true\"}");
  Settle();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AskThePluginEverything();
  Deliver(Fuzzing::Text(data, size));
  Settle();
  return 0;
}
